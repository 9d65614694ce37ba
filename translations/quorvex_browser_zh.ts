<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AcquisitionEvidence</name>
    <message>
        <source>Compressing
%1%</source>
        <translation>正在压缩
%1%</translation>
    </message>
    <message>
        <source>Hashing...</source>
        <translation>正在计算哈希值...</translation>
    </message>
    <message>
        <source>Integrity list failed. Existing evidence artifacts were preserved.</source>
        <translation>完整性列表生成失败。现有证据工件已保留。</translation>
    </message>
    <message>
        <source>Compressing</source>
        <translation>正在压缩</translation>
    </message>
    <message>
        <source>Compression failed. Original evidence was preserved.</source>
        <translation>压缩失败。原始证据已保留。</translation>
    </message>
    <message>
        <source>Creating
Report...</source>
        <translation>正在生成
报告...</translation>
    </message>
    <message>
        <source>Final package compression failed. Component files were preserved.</source>
        <translation>最终包压缩失败。组成文件已保留。</translation>
    </message>
    <message>
        <source>Package validation failed. Original evidence was preserved.</source>
        <translation>包验证失败。原始证据已保留。</translation>
    </message>
    <message>
        <source>Database write failed. Existing evidence artifacts were preserved.</source>
        <translation>数据库写入失败。现有证据工件已保留。</translation>
    </message>
    <message>
        <source>Final
Steps...</source>
        <translation>最后
步骤...</translation>
    </message>
    <message>
        <source>MSHTML...</source>
        <translation>MHTML 快照...</translation>
    </message>
    <message>
        <source>Dump
Images...</source>
        <translation>转储
图片...</translation>
    </message>
    <message>
        <source>Dump
Video/...</source>
        <translation>转储
视频/...</translation>
    </message>
    <message>
        <source>WHOIS...</source>
        <translation>WHOIS 查询...</translation>
    </message>
    <message>
        <source>Robots...</source>
        <translation>Robots 文件...</translation>
    </message>
    <message>
        <source>Sitemap...</source>
        <translation>站点地图...</translation>
    </message>
    <message>
        <source>Downloading
Dual...</source>
        <translation>正在下载
双屏...</translation>
    </message>
    <message>
        <source>Splitting
to PDF...</source>
        <translation>正在拆分
为 PDF...</translation>
    </message>
    <message>
        <source>Domain information could not be saved: %1</source>
        <translation>无法保存域名信息：%1</translation>
    </message>
    <message>
        <source>Domain information could not be saved. Existing evidence artifacts were preserved.</source>
        <translation>无法保存域名信息。现有证据工件已保留。</translation>
    </message>
    <message>
        <source>Timestamp...</source>
        <translation>时间戳...</translation>
    </message>
</context>
<context>
    <name>AcquisitionHeader</name>
    <message>
        <source>EVIDENCE ID:</source>
        <translation>证据 ID：</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>采集 ID：</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP：</translation>
    </message>
    <message>
        <source>DURATION:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>时间：</translation>
    </message>
</context>
<context>
    <name>AcquisitionInformationModel</name>
    <message>
        <source>Acquisition information could not be loaded.</source>
        <translation>无法加载采集信息。</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>AcquisitionInformationPanel</name>
    <message>
        <source>Acquisition Information</source>
        <translation>采集信息</translation>
    </message>
    <message>
        <source>Refresh Acquisition Information</source>
        <translation>刷新采集信息</translation>
    </message>
    <message>
        <source>Close Acquisition Information</source>
        <translation>关闭采集信息</translation>
    </message>
    <message>
        <source>Total disk usage</source>
        <translation>磁盘总用量</translation>
    </message>
    <message>
        <source>Disk space left</source>
        <translation>剩余磁盘空间</translation>
    </message>
    <message>
        <source>Evidences</source>
        <translation>证据</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Evidences in the current acquisition</source>
        <translation>当前采集中的证据</translation>
    </message>
    <message>
        <source>No evidence has been collected yet.</source>
        <translation>尚未收集任何证据。</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Social info</source>
        <translation>社交信息</translation>
    </message>
</context>
<context>
    <name>AcquisitionPanel</name>
    <message>
        <source>Quorvex Browser</source>
        <translation>Quorvex 浏览器</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在录制</translation>
    </message>
    <message>
        <source>Video recorder failed to start, video will not be recorded.</source>
        <translation>视频录制器启动失败，将不会录制视频。</translation>
    </message>
    <message>
        <source>Evidence comment</source>
        <translation>证据备注</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>屏幕截图</translation>
    </message>
</context>
<context>
    <name>AcquisitionStartupClient</name>
    <message>
        <source>The acquisition manager did not confirm startup readiness.</source>
        <translation>采集管理器未确认已准备好启动。</translation>
    </message>
</context>
<context>
    <name>AcquisitionTimeline</name>
    <message>
        <source>The artifact preview is unavailable.</source>
        <translation>工件预览不可用。</translation>
    </message>
    <message>
        <source>Cookie</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <source>TLS certificate</source>
        <translation>TLS 证书</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>证据</translation>
    </message>
    <message>
        <source>Video recording</source>
        <translation>视频录制</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Unknown UTC</source>
        <translation>未知 UTC</translation>
    </message>
    <message>
        <source>The complete source record is unavailable.</source>
        <translation>完整的源记录不可用。</translation>
    </message>
    <message>
        <source>Complete timeline event details copied to clipboard.</source>
        <translation>完整的时间线事件详情已复制到剪贴板。</translation>
    </message>
    <message>
        <source>The artifact preview provider is unavailable.</source>
        <translation>工件预览提供程序不可用。</translation>
    </message>
    <message>
        <source>The artifact preview could not be loaded.</source>
        <translation>无法加载工件预览。</translation>
    </message>
    <message>
        <source>No events available for this source</source>
        <translation>此来源没有可用事件</translation>
    </message>
    <message>
        <source>Shown on timeline</source>
        <translation>在时间线上显示</translation>
    </message>
    <message>
        <source>Hidden from timeline</source>
        <translation>在时间线上隐藏</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <source>TLS certificates</source>
        <translation>TLS 证书</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>wheel to zoom · drag to pan</source>
        <translation>滚轮缩放 · 拖动平移</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Timeline zoom</source>
        <translation>时间线缩放</translation>
    </message>
    <message>
        <source>Higher values show a shorter time span</source>
        <translation>值越大，显示的时间跨度越短</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Fit the complete acquisition</source>
        <translation>适应整个采集</translation>
    </message>
    <message>
        <source>%1 around event</source>
        <translation>事件前后 %1</translation>
    </message>
    <message>
        <source>first %1 of recording</source>
        <translation>录制的前 %1</translation>
    </message>
    <message>
        <source>last %1 of recording</source>
        <translation>录制的最后 %1</translation>
    </message>
    <message>
        <source>%1 · event %2 · clip %3–%4 · estimated UTC alignment</source>
        <translation>%1 · 事件 %2 · 片段 %3–%4 · 估算的 UTC 对齐</translation>
    </message>
    <message>
        <source>LOADING ARTIFACT PREVIEW</source>
        <translation>正在加载工件预览</translation>
    </message>
    <message>
        <source>ARTIFACT INTEGRITY MISMATCH</source>
        <translation>工件完整性不匹配</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW UNAVAILABLE</source>
        <translation>工件预览不可用</translation>
    </message>
    <message>
        <source>The evidence image could not be decoded.</source>
        <translation>无法解码证据图片。</translation>
    </message>
    <message>
        <source>Selected evidence artifact preview</source>
        <translation>所选证据工件预览</translation>
    </message>
    <message>
        <source>ARTIFACT PREVIEW</source>
        <translation>工件预览</translation>
    </message>
    <message>
        <source>Preview file: %1</source>
        <translation>预览文件：%1</translation>
    </message>
    <message>
        <source>TRUNCATED</source>
        <translation>已截断</translation>
    </message>
    <message>
        <source>HASH VERIFIED</source>
        <translation>哈希值已验证</translation>
    </message>
    <message>
        <source>Image preview of %1</source>
        <translation>%1 的图片预览</translation>
    </message>
    <message>
        <source>Hash-verified evidence image preview</source>
        <translation>经哈希验证的证据图片预览</translation>
    </message>
    <message>
        <source>Evidence image preview; no verification hash was available</source>
        <translation>证据图片预览；无可用于验证的哈希值</translation>
    </message>
    <message>
        <source>Loading image preview…</source>
        <translation>正在加载图片预览…</translation>
    </message>
    <message>
        <source>Video artifact preview of %1</source>
        <translation>%1 的视频工件预览</translation>
    </message>
    <message>
        <source>Hash-verified evidence video playback</source>
        <translation>经哈希验证的证据视频播放</translation>
    </message>
    <message>
        <source>Evidence video playback; no verification hash was available</source>
        <translation>证据视频播放；无可用于验证的哈希值</translation>
    </message>
    <message>
        <source>Plain text preview of %1</source>
        <translation>%1 的纯文本预览</translation>
    </message>
    <message>
        <source>The displayed artifact text is truncated</source>
        <translation>显示的工件文本已截断</translation>
    </message>
    <message>
        <source>Complete artifact text</source>
        <translation>完整的工件文本</translation>
    </message>
    <message>
        <source>EMPTY TEXT ARTIFACT</source>
        <translation>空文本工件</translation>
    </message>
    <message>
        <source>The selected text artifact is empty</source>
        <translation>所选文本工件为空</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE</source>
        <translation>采集时间线</translation>
    </message>
    <message>
        <source>ACQUISITION TIMELINE UNAVAILABLE</source>
        <translation>采集时间线不可用</translation>
    </message>
    <message>
        <source>The acquisition evidence database could not be read.</source>
        <translation>无法读取采集证据数据库。</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>CONTEXT</source>
        <translation>上下文</translation>
    </message>
    <message>
        <source>Events in timeline cluster</source>
        <translation>时间线聚类中的事件</translation>
    </message>
    <message>
        <source>EVENT DETAILS</source>
        <translation>事件详情</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Show video for %1</source>
        <translation>显示 %1 的视频</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>Copy complete event details</source>
        <translation>复制完整的事件详情</translation>
    </message>
    <message>
        <source>Complete selected timeline event details</source>
        <translation>所选时间线事件的完整详情</translation>
    </message>
    <message>
        <source>SELECT AN EVENT ON THE TIMELINE</source>
        <translation>请在时间线上选择一个事件</translation>
    </message>
    <message>
        <source>Choose a cookie event, runtime TLS certificate observation, video recording boundary, or primary evidence artifact to inspect its complete source record. Visual proximity does not by itself establish causality.</source>
        <translation>选择 Cookie 事件、运行时 TLS 证书观察、视频录制边界或主要证据工件，以检查其完整的源记录。视觉上的接近本身并不能证明因果关系。</translation>
    </message>
    <message>
        <source>Activate to inspect complete event details</source>
        <translation>激活以检查完整的事件详情</translation>
    </message>
    <message>
        <source>Activate to show this event group as a table</source>
        <translation>激活以表格形式显示此事件组</translation>
    </message>
    <message>
        <source>VIDEO CONTEXT · %1</source>
        <translation>视频上下文 · %1</translation>
    </message>
    <message>
        <source>Close video context</source>
        <translation>关闭视频上下文</translation>
    </message>
    <message numerus="yes">
        <source>%n events · %1</source>
        <translation>
            <numerusform>%n 个事件 · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events, %1</source>
        <translation>
            <numerusform>%n 个事件，%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events
%1
Activate to show event table</source>
        <translation>
            <numerusform>%n 个事件
%1
激活以显示事件表</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole acquisition is in view.</source>
        <translation>已显示整个采集。</translation>
    </message>
    <message>
        <source>The timeline shows its shortest time span.</source>
        <translation>时间线已显示其最短的时间跨度。</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>观察时间</translation>
    </message>
</context>
<context>
    <name>AcquisitionTimelineModel</name>
    <message>
        <source>STARTED</source>
        <translation>已开始</translation>
    </message>
    <message>
        <source>ENDED</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>Chain of custody #%1</source>
        <translation>保管链 #%1</translation>
    </message>
</context>
<context>
    <name>AppOptions</name>
    <message>
        <source>Show URL</source>
        <translation>显示 URL</translation>
    </message>
    <message>
        <source>Show UAS</source>
        <translation>显示用户代理</translation>
    </message>
    <message>
        <source>Dual</source>
        <translation>双屏</translation>
    </message>
    <message>
        <source>Show Cookies</source>
        <translation>显示 Cookie</translation>
    </message>
    <message>
        <source>Show Certs</source>
        <translation>显示证书</translation>
    </message>
</context>
<context>
    <name>AutoscrollFlows</name>
    <message>
        <source>No Scrollable elements found on this page.</source>
        <translation>此页面上未找到可滚动元素。</translation>
    </message>
    <message>
        <source>You are accessing an unsupported version of Telegram Web for autoscroll.
Please change to A version of Telegram and proceed with the acquisition.</source>
        <translation>您正在访问的 Telegram Web 版本不支持自动滚动。
请切换到 Telegram 的 A 版本后继续采集。</translation>
    </message>
</context>
<context>
    <name>Browser</name>
    <message>
        <source>Unable to start acquisition</source>
        <translation>无法开始采集</translation>
    </message>
    <message>
        <source>Unable to save the Quorvex startup configuration.</source>
        <translation>无法保存 Quorvex 启动配置。</translation>
    </message>
    <message>
        <source>Quorvex services are unavailable.</source>
        <translation>Quorvex 服务不可用。</translation>
    </message>
    <message>
        <source>The acquisition has not started. Retry to check again, or Close to cancel.</source>
        <translation>采集尚未开始。点击“重试”再次检查，或点击“关闭”取消。</translation>
    </message>
</context>
<context>
    <name>BrowserContextMenu</name>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Open Link in New Tab</source>
        <translation>在新标签页中打开链接</translation>
    </message>
    <message>
        <source>Copy Link URL</source>
        <translation>复制链接 URL</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Copy Image URL</source>
        <translation>复制图片 URL</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>滚动</translation>
    </message>
    <message>
        <source>Scroll Element</source>
        <translation>滚动元素</translation>
    </message>
</context>
<context>
    <name>BrowserOptions</name>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>转到 URL</translation>
    </message>
</context>
<context>
    <name>CaptureOptions</name>
    <message>
        <source>Screenshot</source>
        <translation>屏幕截图</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>手动选区</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>页面截图</translation>
    </message>
    <message>
        <source>Autoscroll Page</source>
        <translation>自动滚动页面</translation>
    </message>
    <message>
        <source>Autoscroll Element</source>
        <translation>自动滚动元素</translation>
    </message>
    <message>
        <source>Web Crawler</source>
        <translation>网页爬虫</translation>
    </message>
    <message>
        <source>Check Video</source>
        <translation>检查视频</translation>
    </message>
    <message>
        <source>Video Checking...</source>
        <translation>正在检查视频...</translation>
    </message>
    <message>
        <source>No Video</source>
        <translation>无视频</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>下载视频</translation>
    </message>
    <message>
        <source>Take a picture of the current app window
Shortcut: Ctrl+Alt+S</source>
        <translation>为当前应用窗口截图
快捷键：Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>Select a custom area of the app window to capture
Shortcut: Ctrl+Alt+R</source>
        <translation>选择应用窗口中的自定义区域进行捕获
快捷键：Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Capture the page from the top to the current scroll position
Shortcut: Ctrl+Alt+P</source>
        <translation>捕获从页面顶部到当前滚动位置的内容
快捷键：Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full page until the end
Shortcut: Ctrl+Alt+A</source>
        <translation>自动滚动并捕获整个页面直至末尾
快捷键：Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>Automatically scroll and capture the full content of a scrollable element
Shortcut: Ctrl+Alt+E</source>
        <translation>自动滚动并捕获可滚动元素的全部内容
快捷键：Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Capture pageshots of all links on the current page that belong to the same domain
Shortcut: Ctrl+Alt+W</source>
        <translation>为当前页面上属于同一域名的所有链接捕获页面截图
快捷键：Ctrl+Alt+W</translation>
    </message>
    <message>
        <source>Check whether the current page contains a downloadable video</source>
        <translation>检查当前页面是否包含可下载的视频</translation>
    </message>
    <message>
        <source>Checking whether the current page contains a downloadable video</source>
        <translation>正在检查当前页面是否包含可下载的视频</translation>
    </message>
    <message>
        <source>No downloadable video was found on the current page</source>
        <translation>当前页面上未找到可下载的视频</translation>
    </message>
    <message>
        <source>Download the video found on the current page</source>
        <translation>下载当前页面上找到的视频</translation>
    </message>
    <message>
        <source>The page is being searched for scrollable elements.</source>
        <translation>正在页面中查找可滚动元素。</translation>
    </message>
    <message>
        <source>A dialog covers the page: capture it with Autoscroll Element.</source>
        <translation>页面被对话框遮挡：请使用“自动滚动元素”捕获它。</translation>
    </message>
    <message>
        <source>The page has no scrollable element to capture.</source>
        <translation>页面中没有可捕获的可滚动元素。</translation>
    </message>
    <message>
        <source>Videos are not checked or downloaded over I2P.</source>
        <translation>通过 I2P 时不检查也不下载视频。</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMail</name>
    <message>
        <source>Screenshot</source>
        <translation>屏幕截图</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>手动选区</translation>
    </message>
</context>
<context>
    <name>CaptureOptionsMobile</name>
    <message>
        <source>Screenshot</source>
        <translation>屏幕截图</translation>
    </message>
    <message>
        <source>Manual Region</source>
        <translation>手动选区</translation>
    </message>
</context>
<context>
    <name>CaptureProblemNotices</name>
    <message>
        <source>The session goes on; the chain of custody and the report will name the failure. To capture the traffic, end this acquisition, fix the cause and start a new one.</source>
        <translation>会话继续进行；保管链和报告将记载此失败。若要捕获流量，请结束本次采集，排除原因后开始新的采集。</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1: %2

The request and response bodies from then on are not stored, and the HAR entries hold none. The session goes on; the chain of custody and the report name the stop. To keep the bodies, end this acquisition, free disk space or fix the cause, and start a new one.</source>
        <translation>流量存储于 %1 停止写入：%2

此后的请求和响应正文不再保存，HAR 条目也不含正文。会话继续进行；保管链和报告记载此停止。若要保留正文，请结束本次采集，释放磁盘空间或排除原因后开始新的采集。</translation>
    </message>
    <message>
        <source>The traffic of a tab is not captured, from %1 (%2): %3

Its requests, responses and cookies are not in the HAR. The session goes on; the chain of custody and the report name the tab. To capture the page, close this tab and open its address with the New tab action.</source>
        <translation>一个标签页的流量自 %1（%2）起未被捕获：%3

其请求、响应和 Cookie 不在 HAR 中。会话继续进行；保管链和报告记载该标签页。若要捕获该页面，请关闭此标签页，并使用“新标签页”操作打开其地址。</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: once the cause is fixed (free disk space, a folder that takes files), take the capture again.</source>
        <translation>证据不完整，未被封存；保管链记录了该失败。会话继续：排除原因后（释放磁盘空间、使用可写入文件的文件夹），请重新捕获。</translation>
    </message>
    <message>
        <source>The case manager ended at %1, during this acquisition.

What was captured is kept: the case manager seals it as an interrupted acquisition when it starts again. The session ends now; start the case manager again to seal the acquisition.</source>
        <translation>案件管理器已于 %1 结束，正值本次采集期间。

已捕获的内容会保留：案件管理器再次启动时会将其封存为中断的采集。会话现在结束；请再次启动案件管理器以封存该采集。</translation>
    </message>
    <message>
        <source>The session goes on; the chain of custody names the failure. Search logs in again: mails can be listed and downloaded once the server accepts the login. To use other account values, end this acquisition and start a new one with them.</source>
        <translation>会话继续进行；保管链记载此失败。搜索会重新登录：服务器接受登录后即可列出并下载邮件。若要使用其他账户值，请结束本次采集，并用这些值开始新的采集。</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure. The session goes on: try the download again.</source>
        <translation>证据不完整，未被封存；保管链记录了该失败。会话继续：请重新下载。</translation>
    </message>
    <message>
        <source>The evidence is incomplete and is not sealed; the chain of custody names the failure.</source>
        <translation>证据不完整，未被封存；保管链记录了该失败。</translation>
    </message>
    <message>
        <source>Nothing was captured of this address and no evidence was made of it; the chain of custody names why. The unattended capture goes on without it.</source>
        <translation>未从此地址捕获任何内容，也未为其生成证据；保管链记录了原因。无人值守的捕获将在没有它的情况下继续。</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody names each marked mail that was not acquired. The session goes on: once the server can be reached and accepts the login, mark those mails and download them again.</source>
        <translation>此前已采集的邮件会保留，保管链会记载每一封未采集的已标记邮件。会话继续进行：服务器可以访问并接受登录后，请标记这些邮件并重新下载。</translation>
    </message>
    <message>
        <source>No evidence was made of the video: the files recorded for it were removed, each named in the chain of custody. The session goes on.</source>
        <translation>未为该视频创建证据：为其记录的文件已被删除，每个文件都在保管链中列出。会话继续。</translation>
    </message>
    <message>
        <source>The pages captured before are kept, each as an evidence of its own; the chain of custody names the crawl&apos;s course. To capture the pages that were not visited, open them and take their captures, or start the crawl again.</source>
        <translation>此前捕获的页面均予保留，每页各为一份证据；保管链记录了爬取的过程。要捕获未访问的页面，请打开这些页面并进行捕获，或重新开始爬取。</translation>
    </message>
    <message>
        <source>The mails acquired before it are kept, and the chain of custody and the errors file name each marked mail that was not acquired. The session ends: to acquire those mails, start a new acquisition and download them there.</source>
        <translation>此前已采集的邮件会保留，保管链和采集错误日志会记载每一封未采集的已标记邮件。会话结束：若要采集这些邮件，请开始新的采集并在其中下载。</translation>
    </message>
</context>
<context>
    <name>ChainOfCustodyBox</name>
    <message>
        <source>Chain of Custody</source>
        <translation>保管链</translation>
    </message>
</context>
<context>
    <name>Comment</name>
    <message>
        <source>Evidence comment</source>
        <translation>证据备注</translation>
    </message>
    <message>
        <source>Enter a comment</source>
        <translation>输入备注</translation>
    </message>
    <message>
        <source>Enter - close dialog</source>
        <translation>Enter - 关闭对话框</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Container</name>
    <message>
        <source>Video recorder failed to start, video will not be recorded.</source>
        <translation>视频录制器启动失败，将不会录制视频。</translation>
    </message>
    <message>
        <source>Change User Agent</source>
        <translation>更改用户代理</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>输入您的用户代理</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>按“确定”更改用户代理，或按“取消”返回案件概览。</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>捕获</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>停止采集</translation>
    </message>
    <message>
        <source>Expand Web Archive</source>
        <translation>展开网页归档</translation>
    </message>
    <message>
        <source>Web Archive</source>
        <translation>网页归档</translation>
    </message>
    <message>
        <source>Acquisition Info</source>
        <translation>采集信息</translation>
    </message>
</context>
<context>
    <name>ContainerMobile</name>
    <message>
        <source>Welcome
%1
%2</source>
        <translation>欢迎
%1
%2</translation>
    </message>
</context>
<context>
    <name>ContainerScreen</name>
    <message>
        <source>Starting recording</source>
        <translation>正在开始录制</translation>
    </message>
    <message>
        <source>Finishing acquisition</source>
        <translation>正在完成采集</translation>
    </message>
    <message>
        <source>Screenshot failed</source>
        <translation>截图失败</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>屏幕截图</translation>
    </message>
    <message>
        <source>Region screenshot</source>
        <translation>区域截图</translation>
    </message>
    <message>
        <source>Stop acquisition</source>
        <translation>停止采集</translation>
    </message>
    <message>
        <source>The acquisition is ending.</source>
        <translation>采集正在结束。</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>正在进行捕获：请等待其结束。</translation>
    </message>
    <message>
        <source>A region is being chosen.</source>
        <translation>正在选择区域。</translation>
    </message>
    <message>
        <source>The recording is starting.</source>
        <translation>录制正在开始。</translation>
    </message>
</context>
<context>
    <name>CookieDetailText</name>
    <message>
        <source>EVENT IDENTITY</source>
        <translation>事件标识</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>事件类型</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Chromium change cause</source>
        <translation>Chromium 变更原因</translation>
    </message>
    <message>
        <source>Metadata fidelity</source>
        <translation>元数据保真度</translation>
    </message>
    <message>
        <source>COOKIE IDENTITY AND PAYLOAD</source>
        <translation>Cookie 标识与载荷</translation>
    </message>
    <message>
        <source>Name (full)</source>
        <translation>名称（完整）</translation>
    </message>
    <message>
        <source>Current value (full)</source>
        <translation>当前值（完整）</translation>
    </message>
    <message>
        <source>Previous value (full)</source>
        <translation>先前值（完整）</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Path bytes (Base64)</source>
        <translation>路径字节（Base64）</translation>
    </message>
    <message>
        <source>Equivalence key (Base64)</source>
        <translation>等价键（Base64）</translation>
    </message>
    <message>
        <source>Strict unique key (Base64)</source>
        <translation>严格唯一键（Base64）</translation>
    </message>
    <message>
        <source>COOKIE ATTRIBUTES</source>
        <translation>Cookie 属性</translation>
    </message>
    <message>
        <source>Session cookie</source>
        <translation>会话 Cookie</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>持久</translation>
    </message>
    <message>
        <source>Secure attribute</source>
        <translation>Secure 属性</translation>
    </message>
    <message>
        <source>Effective secure</source>
        <translation>实际安全</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Domain cookie</source>
        <translation>域 Cookie</translation>
    </message>
    <message>
        <source>Host cookie</source>
        <translation>主机 Cookie</translation>
    </message>
    <message>
        <source>TIMESTAMPS</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Created microseconds since Unix epoch</source>
        <translation>创建时间（自 Unix 纪元起的微秒数）</translation>
    </message>
    <message>
        <source>Expires microseconds since Unix epoch</source>
        <translation>过期时间（自 Unix 纪元起的微秒数）</translation>
    </message>
    <message>
        <source>Last access microseconds since Unix epoch</source>
        <translation>上次访问时间（自 Unix 纪元起的微秒数）</translation>
    </message>
    <message>
        <source>Last update microseconds since Unix epoch</source>
        <translation>上次更新时间（自 Unix 纪元起的微秒数）</translation>
    </message>
    <message>
        <source>SOURCE</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Source scheme</source>
        <translation>来源协议</translation>
    </message>
    <message>
        <source>Source port</source>
        <translation>来源端口</translation>
    </message>
    <message>
        <source>Source type</source>
        <translation>来源类型</translation>
    </message>
    <message>
        <source>PARTITION KEY</source>
        <translation>分区键</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>已分区</translation>
    </message>
    <message>
        <source>Derived partition key</source>
        <translation>派生分区键</translation>
    </message>
    <message>
        <source>Top-level site</source>
        <translation>顶级站点</translation>
    </message>
    <message>
        <source>Site debug string</source>
        <translation>站点调试字符串</translation>
    </message>
    <message>
        <source>Site opaque</source>
        <translation>不透明站点</translation>
    </message>
    <message>
        <source>Has cross-site ancestor</source>
        <translation>有跨站祖先</translation>
    </message>
    <message>
        <source>Has nonce</source>
        <translation>有 Nonce</translation>
    </message>
    <message>
        <source>Nonce</source>
        <translation>Nonce 值</translation>
    </message>
    <message>
        <source>From script</source>
        <translation>来自脚本</translation>
    </message>
    <message>
        <source>Serializable</source>
        <translation>可序列化</translation>
    </message>
    <message>
        <source>Forbids unpartitioned access</source>
        <translation>禁止未分区访问</translation>
    </message>
    <message>
        <source>RECORDER DETAILS</source>
        <translation>记录器详情</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>证据记录 JSON（格式化）</translation>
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
        <translation>观察时间</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>过期时间</translation>
    </message>
    <message>
        <source>Last access</source>
        <translation>上次访问时间</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>上次更新时间</translation>
    </message>
</context>
<context>
    <name>CookieReview</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;不可用&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;空&gt;</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>所有事件</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>已更新</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>已删除</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>未变更的写入</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>启动快照</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>所有配置文件</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分屏</translation>
    </message>
    <message>
        <source>All domains</source>
        <translation>所有域名</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>搜索事件、配置文件、域名、Cookie 名称或值</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>搜索 Cookie 事件</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>清除 Cookie 搜索</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>Domain filter</source>
        <translation>域名筛选</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>事件筛选</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>配置文件筛选</translation>
    </message>
    <message>
        <source>Cookie events in chronological order</source>
        <translation>按时间顺序排列的 Cookie 事件</translation>
    </message>
    <message>
        <source>Cookie evidence unavailable</source>
        <translation>Cookie 证据不可用</translation>
    </message>
    <message>
        <source>COOKIE EVIDENCE UNAVAILABLE</source>
        <translation>Cookie 证据不可用</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>视图中没有 Cookie 事件</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS</source>
        <translation>没有 Cookie 事件</translation>
    </message>
    <message>
        <source>Cookie review model is not available.</source>
        <translation>Cookie 审阅模型不可用。</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>更改或清除当前筛选条件以查看其他事件。</translation>
    </message>
    <message>
        <source>The database is valid but contains no semantic cookie events.</source>
        <translation>数据库有效，但不包含语义 Cookie 事件。</translation>
    </message>
    <message>
        <source>NO DOMAIN</source>
        <translation>无域名</translation>
    </message>
    <message>
        <source>Change cause</source>
        <translation>变更原因</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>FULL COOKIE EVENT DETAILS</source>
        <translation>完整的 Cookie 事件详情</translation>
    </message>
    <message>
        <source>SELECT A COOKIE EVENT</source>
        <translation>请选择一个 Cookie 事件</translation>
    </message>
    <message>
        <source>Choose an event from the domain and time list to inspect its complete evidence record.</source>
        <translation>从域名和时间列表中选择一个事件，以检查其完整的证据记录。</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>Complete cookie event details</source>
        <translation>完整的 Cookie 事件详情</translation>
    </message>
    <message>
        <source>No domain</source>
        <translation>无域名</translation>
    </message>
    <message>
        <source>(unnamed cookie)</source>
        <translation>（未命名 Cookie）</translation>
    </message>
    <message>
        <source>UNSPECIFIED</source>
        <translation>未指定</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>已加载 %1/%n 条匹配记录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>已加载 %1/%n 条记录</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>观察时间</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed cookie events</source>
        <translation>复制列表中所有 Cookie 事件的完整记录</translation>
    </message>
    <message numerus="yes">
        <source>%n cookie evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>已将 %n 条 Cookie 证据记录复制到剪贴板；其中 %1 条没有完整记录。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete cookie evidence records copied to clipboard.</source>
        <translation>
            <numerusform>已将 %n 条完整的 Cookie 证据记录复制到剪贴板。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookieReviewModel</name>
    <message>
        <source>Cookie review database path is empty</source>
        <translation>Cookie 审阅数据库路径为空</translation>
    </message>
    <message>
        <source>Cookie review database does not exist: &apos;%1&apos;</source>
        <translation>Cookie 审阅数据库不存在：“%1”</translation>
    </message>
    <message>
        <source>Cannot open cookie review database &apos;%1&apos; read-only: %2</source>
        <translation>无法以只读方式打开 Cookie 审阅数据库“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for cookie review database &apos;%1&apos;: %2</source>
        <translation>无法为 Cookie 审阅数据库“%1”启用仅查询模式：%2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; did not enter query-only mode</source>
        <translation>Cookie 审阅数据库“%1”未进入仅查询模式</translation>
    </message>
    <message>
        <source>Cannot validate cookie review database &apos;%1&apos;: %2</source>
        <translation>无法验证 Cookie 审阅数据库“%1”：%2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; failed quick_check: %2</source>
        <translation>Cookie 审阅数据库“%1”未通过 quick_check：%2</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>Cannot read cookie review schema version from &apos;%1&apos;: %2</source>
        <translation>无法从“%1”读取 Cookie 审阅架构版本：%2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>Cookie 审阅数据库“%1”使用%2架构版本 %3；支持的版本为 %4</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>不受支持的</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>不受支持的未来</translation>
    </message>
    <message>
        <source>Cannot inspect cookie review schema in &apos;%1&apos;: %2</source>
        <translation>无法检查“%1”中的 Cookie 审阅架构：%2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; lacks required timeline_records columns: %2</source>
        <translation>Cookie 审阅数据库“%1”缺少必需的 timeline_records 列：%2</translation>
    </message>
    <message>
        <source>Cannot read cookie review metadata from &apos;%1&apos;: %2</source>
        <translation>无法从“%1”读取 Cookie 审阅元数据：%2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has an invalid artifact format &apos;%2&apos;</source>
        <translation>Cookie 审阅数据库“%1”的工件格式“%2”无效</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; has invalid metadata schema version &apos;%2&apos;</source>
        <translation>Cookie 审阅数据库“%1”的元数据架构版本“%2”无效</translation>
    </message>
    <message>
        <source>Cannot count cookie events in &apos;%1&apos;: %2</source>
        <translation>无法统计“%1”中的 Cookie 事件：%2</translation>
    </message>
    <message>
        <source>Cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>“%1”中的 Cookie 事件数量超出支持范围</translation>
    </message>
    <message>
        <source>Cannot prepare filtered cookie event count for &apos;%1&apos;: %2</source>
        <translation>无法为“%1”准备筛选后的 Cookie 事件计数：%2</translation>
    </message>
    <message>
        <source>Cannot count filtered cookie events in &apos;%1&apos;: %2</source>
        <translation>无法统计“%1”中筛选后的 Cookie 事件：%2</translation>
    </message>
    <message>
        <source>Filtered cookie event count in &apos;%1&apos; is outside the supported range</source>
        <translation>“%1”中筛选后的 Cookie 事件数量超出支持范围</translation>
    </message>
    <message>
        <source>Cannot read cookie domains from &apos;%1&apos;: %2</source>
        <translation>无法从“%1”读取 Cookie 域名：%2</translation>
    </message>
    <message>
        <source>Cannot finish reading cookie domains from &apos;%1&apos;: %2</source>
        <translation>无法完成从“%1”读取 Cookie 域名：%2</translation>
    </message>
    <message>
        <source>Cannot prepare cookie review summary query for &apos;%1&apos;: %2</source>
        <translation>无法为“%1”准备 Cookie 审阅摘要查询：%2</translation>
    </message>
    <message>
        <source>Cannot read cookie review summaries from &apos;%1&apos;: %2</source>
        <translation>无法从“%1”读取 Cookie 审阅摘要：%2</translation>
    </message>
    <message>
        <source>Cookie review summary cursor for &apos;%1&apos; is not available</source>
        <translation>“%1”的 Cookie 审阅摘要游标不可用</translation>
    </message>
    <message>
        <source>Cannot continue reading cookie summaries from &apos;%1&apos;: %2</source>
        <translation>无法继续从“%1”读取 Cookie 摘要：%2</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; ended after %2 of %3 expected events</source>
        <translation>Cookie 审阅数据库“%1”在预期的 %3 个事件中读取 %2 个后结束</translation>
    </message>
    <message>
        <source>Cookie review database &apos;%1&apos; returned %2 of %3 requested events</source>
        <translation>Cookie 审阅数据库“%1”在请求的 %3 个事件中返回了 %2 个</translation>
    </message>
    <message>
        <source>Cookie review row %1 is outside the loaded range</source>
        <translation>Cookie 审阅行 %1 超出已加载范围</translation>
    </message>
    <message>
        <source>Cookie review database is not available</source>
        <translation>Cookie 审阅数据库不可用</translation>
    </message>
    <message>
        <source>Cannot prepare cookie detail query for &apos;%1&apos;: %2</source>
        <translation>无法为“%1”准备 Cookie 详情查询：%2</translation>
    </message>
    <message>
        <source>Cannot read cookie details from &apos;%1&apos;: %2</source>
        <translation>无法从“%1”读取 Cookie 详情：%2</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 is missing from &apos;%3&apos;</source>
        <translation>“%3”中缺少 Cookie 事件运行“%1”的序号 %2</translation>
    </message>
    <message>
        <source>Cookie event identity run &apos;%1&apos; sequence %2 is not unique in &apos;%3&apos;</source>
        <translation>“%3”中 Cookie 事件标识运行“%1”的序号 %2 不唯一</translation>
    </message>
    <message>
        <source>Cookie event run &apos;%1&apos; sequence %2 has invalid evidence JSON in &apos;%3&apos;: %4</source>
        <translation>“%3”中 Cookie 事件运行“%1”的序号 %2 含有无效的证据 JSON：%4</translation>
    </message>
</context>
<context>
    <name>CookieTimeline</name>
    <message>
        <source>All domains</source>
        <translation>所有域名</translation>
    </message>
    <message>
        <source>View cleared. The append-only evidence timeline was not deleted.</source>
        <translation>视图已清除。仅追加的证据时间线未被删除。</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>此记录器模型不支持清除视图。</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>暂停自动滚动</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>跟随实时（%1）</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>跟随实时</translation>
    </message>
    <message>
        <source>EXISTING</source>
        <translation>已存在</translation>
    </message>
    <message>
        <source>SNAPSHOT</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>时间未知</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>持久</translation>
    </message>
    <message>
        <source>Effective secure</source>
        <translation>实际安全</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>过期时间</translation>
    </message>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;不可用&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;空&gt;</translation>
    </message>
    <message>
        <source>Complete cookie details copied to clipboard.</source>
        <translation>完整的 Cookie 详情已复制到剪贴板。</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>所有事件</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>已更新</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>已删除</translation>
    </message>
    <message>
        <source>Unchanged write</source>
        <translation>未变更的写入</translation>
    </message>
    <message>
        <source>Startup snapshot</source>
        <translation>启动快照</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>所有配置文件</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分屏</translation>
    </message>
    <message>
        <source>COOKIE TIMELINE</source>
        <translation>Cookie 时间线</translation>
    </message>
    <message>
        <source>Close cookie timeline</source>
        <translation>关闭 Cookie 时间线</translation>
    </message>
    <message>
        <source>Search event, profile, domain, cookie name or value</source>
        <translation>搜索事件、配置文件、域名、Cookie 名称或值</translation>
    </message>
    <message>
        <source>Search cookie events</source>
        <translation>搜索 Cookie 事件</translation>
    </message>
    <message>
        <source>Clear cookie search</source>
        <translation>清除 Cookie 搜索</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>Cookie domain filter</source>
        <translation>Cookie 域名筛选</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>事件筛选</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>配置文件筛选</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>清除视图</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>仅清除界面中的行；已记录的证据保持完整。</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>DOMAIN</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>COOKIE NAME</source>
        <translation>Cookie 名称</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>值</translation>
    </message>
    <message>
        <source>COOKIE RECORDER NOT CONNECTED</source>
        <translation>Cookie 记录器未连接</translation>
    </message>
    <message>
        <source>NO COOKIE EVENTS IN VIEW</source>
        <translation>视图中没有 Cookie 事件</translation>
    </message>
    <message>
        <source>Pass the cookieTimeline model when showing this panel.</source>
        <translation>显示此面板时请传入 cookieTimeline 模型。</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other events.</source>
        <translation>更改或清除当前筛选条件以查看其他事件。</translation>
    </message>
    <message>
        <source>New cookie changes will appear here while browsing.</source>
        <translation>浏览时，新的 Cookie 变更将显示在此处。</translation>
    </message>
    <message>
        <source>COOKIE EVENT DETAILS</source>
        <translation>Cookie 事件详情</translation>
    </message>
    <message>
        <source>Close details</source>
        <translation>关闭详情</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>UPDATED</source>
        <translation>已更新</translation>
    </message>
    <message>
        <source>REMOVED</source>
        <translation>已删除</translation>
    </message>
    <message>
        <source>UNCHANGED</source>
        <translation>未更改</translation>
    </message>
    <message>
        <source>MAIN</source>
        <translation>主</translation>
    </message>
    <message>
        <source>SPLIT</source>
        <translation>分屏</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Partitioned</source>
        <translation>已分区</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>观察时间</translation>
    </message>
</context>
<context>
    <name>CrawlerOptions</name>
    <message>
        <source>Web Crawler</source>
        <translation>网页爬虫</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>爬虫</translation>
    </message>
    <message>
        <source>This mode loads and forensically acquires page shots for all pages linked from the current page.
The Crawler operates one level deep and only acquires pages within the same domain.</source>
        <translation>此模式会加载当前页面链接的所有页面，并以取证方式采集其页面截图。
爬虫仅深入一层，且只采集同一域名内的页面。</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>多页网站爬虫</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.</source>
        <translation>此模式用于从包含多个连续页面的网站（通常是分类广告网站）采集页面截图。
选择后，用户必须指定工具应点击哪个按钮来跳转到下一页。</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>多页商品网站爬虫</translation>
    </message>
    <message>
        <source>This mode is designed to acquire page shots from websites with multiple sequential pages (typically classified ads websites).
Once selected, the user must indicate which button the tool should press to navigate to the next page.
If the page contains further links (tipically products links) then the tool will collect all the links and after the collection of all the pages,
the tool will go and collect one by one every product page.</source>
        <translation>此模式用于从包含多个连续页面的网站（通常是分类广告网站）采集页面截图。
选择后，用户必须指定工具应点击哪个按钮来跳转到下一页。
如果页面包含更多链接（通常是商品链接），工具将收集所有链接，并在收集完所有页面后，
逐一采集每个商品页面。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CrawlerProgress</name>
    <message>
        <source>Crawling...</source>
        <translation>正在爬取...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>正在停止...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Crawling %1/%2</source>
        <translation>正在爬取 %1/%2</translation>
    </message>
</context>
<context>
    <name>CustomButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>正在进行捕获：请等待其结束。</translation>
    </message>
</context>
<context>
    <name>CustomImage</name>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>适应屏幕</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>This picture has no file to save.</source>
        <translation>此图片没有可保存的文件。</translation>
    </message>
</context>
<context>
    <name>DateTimePick</name>
    <message>
        <source>Jan</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12月</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>周六</translation>
    </message>
</context>
<context>
    <name>DeviceAcquisitionWindow</name>
    <message>
        <source>Capture</source>
        <translation>捕获</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Stop Acquisition</source>
        <translation>停止采集</translation>
    </message>
</context>
<context>
    <name>EventModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>FileHash</source>
        <translation>文件哈希值</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>FileName</source>
        <translation>文件名</translation>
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
        <translation>备注：</translation>
    </message>
</context>
<context>
    <name>EvidenceBrowserPanel</name>
    <message>
        <source>Sorted ascending</source>
        <translation>已升序排序</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>已降序排序</translation>
    </message>
    <message>
        <source>Click to sort ascending</source>
        <translation>点击以升序排序</translation>
    </message>
    <message>
        <source>EVIDENCES</source>
        <translation>证据</translation>
    </message>
    <message>
        <source>Loading evidence...</source>
        <translation>正在加载证据...</translation>
    </message>
    <message>
        <source>No evidence in this acquisition.</source>
        <translation>此采集中没有证据。</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Evidences</source>
        <translation>证据</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Loading files...</source>
        <translation>正在加载文件...</translation>
    </message>
    <message>
        <source>Select evidence to see its files.</source>
        <translation>请选择证据以查看其文件。</translation>
    </message>
    <message>
        <source>No files are available for this evidence.</source>
        <translation>此证据没有可用的文件。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Evidence files</source>
        <translation>证据文件</translation>
    </message>
    <message>
        <source>File is not available.</source>
        <translation>文件不可用。</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Loading evidence files...</source>
        <translation>正在加载证据文件...</translation>
    </message>
    <message>
        <source>Preview is not available.</source>
        <translation>预览不可用。</translation>
    </message>
    <message>
        <source>Select a file to preview.</source>
        <translation>请选择要预览的文件。</translation>
    </message>
    <message>
        <source>Error page:</source>
        <translation>错误页面：</translation>
    </message>
</context>
<context>
    <name>EvidenceFilePreview</name>
    <message>
        <source>This file is not available in the extracted acquisition.</source>
        <translation>此文件在已解压的采集中不可用。</translation>
    </message>
    <message>
        <source>Preview is not available for this file type. You can save the original file using the download button.</source>
        <translation>此文件类型不支持预览。您可以使用下载按钮保存原始文件。</translation>
    </message>
    <message>
        <source>Select a file to preview</source>
        <translation>请选择要预览的文件</translation>
    </message>
    <message>
        <source>The image could not be loaded.</source>
        <translation>无法加载图片。</translation>
    </message>
    <message>
        <source>The PDF preview could not be initialized.</source>
        <translation>无法初始化 PDF 预览。</translation>
    </message>
    <message>
        <source>The MHTML preview could not be initialized.</source>
        <translation>无法初始化 MHTML 预览。</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>预览仅限前 1 MiB。原始文件未更改。</translation>
    </message>
</context>
<context>
    <name>EvidenceMhtmlPreview</name>
    <message>
        <source>The MHTML file could not be loaded.</source>
        <translation>无法加载 MHTML 文件。</translation>
    </message>
    <message>
        <source>The MHTML archive is invalid and could not be displayed.</source>
        <translation>MHTML 归档无效，无法显示。</translation>
    </message>
</context>
<context>
    <name>EvidencePdfPreview</name>
    <message>
        <source>The PDF file could not be loaded.</source>
        <translation>无法加载 PDF 文件。</translation>
    </message>
</context>
<context>
    <name>EvidenceReview</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>提交支持工单</translation>
    </message>
    <message>
        <source>Close review</source>
        <translation>关闭审阅</translation>
    </message>
    <message>
        <source>ACQ ID:</source>
        <translation>采集 ID：</translation>
    </message>
    <message>
        <source>ACQ TIME STAMP:</source>
        <translation>采集时间戳：</translation>
    </message>
    <message>
        <source>USER:</source>
        <translation>用户：</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>TIMELINE</source>
        <translation>时间线</translation>
    </message>
    <message>
        <source>EVIDENCES</source>
        <translation>证据</translation>
    </message>
    <message>
        <source>VIDEO</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>SCREENSHOTS</source>
        <translation>屏幕截图</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>COC</source>
        <translation>保管链</translation>
    </message>
    <message>
        <source>DOWNLOADS</source>
        <translation>下载内容</translation>
    </message>
    <message>
        <source>RESOURCES</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>CERTIFICATES</source>
        <translation>证书</translation>
    </message>
    <message>
        <source>COOKIES</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <source>EMAILS</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>ACQUISITION ALTERED</source>
        <translation>采集已篡改</translation>
    </message>
</context>
<context>
    <name>EvidenceReviewModel</name>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>The unpacked evidence folder is not available. Only known files and existing package metadata can be listed.</source>
        <translation>已解包的证据文件夹不可用。只能列出已知文件和现有的包元数据。</translation>
    </message>
    <message>
        <source>The selected evidence is not available.</source>
        <translation>所选证据不可用。</translation>
    </message>
    <message>
        <source>The unpacked acquisition folder is not available.</source>
        <translation>已解包的采集文件夹不可用。</translation>
    </message>
    <message>
        <source>The evidence file list could not be loaded.</source>
        <translation>无法加载证据文件列表。</translation>
    </message>
    <message>
        <source>The file is not an available text file of the selected evidence.</source>
        <translation>该文件不是所选证据的可用文本文件。</translation>
    </message>
    <message>
        <source>The selected file is no longer available.</source>
        <translation>所选文件已不可用。</translation>
    </message>
    <message>
        <source>The selected file could not be opened: %1</source>
        <translation>无法打开所选文件：%1</translation>
    </message>
    <message>
        <source>The selected file could not be read: %1</source>
        <translation>无法读取所选文件：%1</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>证据</translation>
    </message>
</context>
<context>
    <name>Go</name>
    <message>
        <source>Navigate to your desired webpage or special web application</source>
        <translation>导航到所需的网页或专用 Web 应用</translation>
    </message>
    <message>
        <source>Press OK to open your choice, or press Cancel to return to the acquisition.</source>
        <translation>按“确定”打开您的选择，或按“取消”返回采集。</translation>
    </message>
    <message>
        <source>type in your URL</source>
        <translation>输入您的 URL</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>choose special web application</source>
        <translation>选择专用 Web 应用</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>HarReview</name>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>瀑布图</translation>
    </message>
    <message>
        <source>Some display fields were limited. Showing %1 of %2 requests.</source>
        <translation>部分显示字段受到限制。显示 %2 个请求中的 %1 个。</translation>
    </message>
    <message>
        <source>Showing %1 of %2 requests.</source>
        <translation>显示 %2 个请求中的 %1 个。</translation>
    </message>
    <message>
        <source>Loading HAR...</source>
        <translation>正在加载 HAR...</translation>
    </message>
    <message>
        <source>No matching requests</source>
        <translation>没有匹配的请求</translation>
    </message>
    <message>
        <source>HAR is not available</source>
        <translation>HAR 不可用</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>标头</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>请求</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>响应</translation>
    </message>
    <message>
        <source>TIMINGS</source>
        <translation>耗时</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>原始响应</translation>
    </message>
    <message>
        <source>Download raw response</source>
        <translation>下载原始响应</translation>
    </message>
    <message>
        <source>Select a request</source>
        <translation>请选择一个请求</translation>
    </message>
    <message>
        <source>Loading raw response...</source>
        <translation>正在加载原始响应...</translation>
    </message>
    <message>
        <source>[Response preview truncated]</source>
        <translation>[响应预览已截断]</translation>
    </message>
    <message>
        <source>Not enough memory to review this HAR file.</source>
        <translation>内存不足，无法审阅此 HAR 文件。</translation>
    </message>
    <message>
        <source>HAR parsing failed unexpectedly.</source>
        <translation>HAR 解析意外失败。</translation>
    </message>
    <message>
        <source>Not enough memory to filter or sort the HAR requests.</source>
        <translation>内存不足，无法筛选或排序 HAR 请求。</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid base64.</source>
        <translation>所选 HAR 响应正文不是有效的 base64。</translation>
    </message>
    <message>
        <source>Could not write the complete response body: %1</source>
        <translation>无法写入完整的响应正文：%1</translation>
    </message>
    <message>
        <source>The selected HAR response uses an unsupported text charset: %1.</source>
        <translation>所选 HAR 响应使用了不受支持的文本字符集：%1。</translation>
    </message>
    <message>
        <source>The selected HAR response text is not valid UTF-8.</source>
        <translation>所选 HAR 响应文本不是有效的 UTF-8。</translation>
    </message>
    <message>
        <source>The selected HAR response contains text that cannot be represented as %1 bytes.</source>
        <translation>所选 HAR 响应包含无法表示为 %1 字节的文本。</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>所选 HAR 响应正文无法下载。</translation>
    </message>
    <message>
        <source>The selected HAR request is no longer available.</source>
        <translation>所选 HAR 请求已不可用。</translation>
    </message>
    <message>
        <source>The response download path is empty or invalid.</source>
        <translation>响应下载路径为空或无效。</translation>
    </message>
    <message>
        <source>The response body cannot replace its source HAR file.</source>
        <translation>响应正文不能替换其来源 HAR 文件。</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before exporting response data.</source>
        <translation>HAR 文件在其请求列表加载后发生了变化。导出响应数据前，请关闭并重新打开该采集。</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available.</source>
        <translation>所选 HAR 响应正文不可用。</translation>
    </message>
    <message>
        <source>The selected HAR response uses unsupported content encoding: %1.</source>
        <translation>所选 HAR 响应使用了不受支持的内容编码：%1。</translation>
    </message>
    <message>
        <source>The selected binary HAR response has no base64 encoding, so its original bytes cannot be reconstructed safely.</source>
        <translation>所选二进制 HAR 响应没有 base64 编码，因此无法安全地重建其原始字节。</translation>
    </message>
    <message>
        <source>Could not open the response download file: %1</source>
        <translation>无法打开响应下载文件：%1</translation>
    </message>
    <message>
        <source>The selected HAR response body is no longer available.</source>
        <translation>所选 HAR 响应正文已不可用。</translation>
    </message>
    <message>
        <source>Could not finish saving the response body: %1</source>
        <translation>无法完成响应正文的保存：%1</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid UTF-8 text.</source>
        <translation>所选 HAR 响应正文不是有效的 UTF-8 文本。</translation>
    </message>
    <message>
        <source>The selected HAR response body is not valid %1 text.</source>
        <translation>所选 HAR 响应正文不是有效的 %1 文本。</translation>
    </message>
    <message>
        <source>The HAR file changed after its request list was loaded. Close and reopen the acquisition before viewing response data.</source>
        <translation>HAR 文件在其请求列表加载后发生了变化。查看响应数据前，请关闭并重新打开该采集。</translation>
    </message>
    <message>
        <source>[Response body is not available in this HAR entry.]</source>
        <translation>[此 HAR 条目中没有可用的响应正文。]</translation>
    </message>
    <message>
        <source>The selected HAR request does not contain a response content object.</source>
        <translation>所选 HAR 请求不包含响应内容对象。</translation>
    </message>
    <message>
        <source>[Response body is not available; capture state: %1.]</source>
        <translation>[响应正文不可用；捕获状态：%1。]</translation>
    </message>
    <message>
        <source>[Binary response body; base64 preview]
</source>
        <translation>[二进制响应正文；base64 预览]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); base64 preview]
</source>
        <translation>[二进制响应正文（%1）；base64 预览]
</translation>
    </message>
    <message>
        <source>[Binary response body (%1); no safe text preview is available.]</source>
        <translation>[二进制响应正文（%1）；没有可安全显示的文本预览。]</translation>
    </message>
    <message>
        <source>HAR response data is not available until the HAR file is loaded.</source>
        <translation>HAR 文件加载完成前，HAR 响应数据不可用。</translation>
    </message>
    <message>
        <source>Not enough memory to review the selected HAR response body.</source>
        <translation>内存不足，无法审阅所选 HAR 响应正文。</translation>
    </message>
    <message>
        <source>HAR response-body parsing failed unexpectedly.</source>
        <translation>HAR 响应正文解析意外失败。</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is missing a request or response object.</source>
        <translation>无效的 HAR：条目 %1 缺少请求或响应对象。</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 has invalid required fields.</source>
        <translation>无效的 HAR：条目 %1 的必需字段无效。</translation>
    </message>
    <message>
        <source>Invalid HAR: the root value is not an object.</source>
        <translation>无效的 HAR：根值不是对象。</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is missing.</source>
        <translation>无效的 HAR：缺少 log 对象。</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries array is missing.</source>
        <translation>无效的 HAR：缺少 log.entries 数组。</translation>
    </message>
    <message>
        <source>Invalid HAR: log object is duplicated.</source>
        <translation>无效的 HAR：log 对象重复。</translation>
    </message>
    <message>
        <source>HAR contains more than 100,000 entries and cannot be reviewed safely.</source>
        <translation>HAR 包含超过 100,000 个条目，无法安全审阅。</translation>
    </message>
    <message>
        <source>Invalid HAR: log.entries is duplicated.</source>
        <translation>无效的 HAR：log.entries 重复。</translation>
    </message>
    <message>
        <source>Invalid HAR: entry %1 is not an object.</source>
        <translation>无效的 HAR：条目 %1 不是对象。</translation>
    </message>
    <message>
        <source>Could not process the selected HAR response body.</source>
        <translation>无法处理所选 HAR 响应正文。</translation>
    </message>
    <message>
        <source>Could not finish processing the selected HAR response body.</source>
        <translation>无法完成所选 HAR 响应正文的处理。</translation>
    </message>
    <message>
        <source>Invalid HAR: response content.text is duplicated.</source>
        <translation>无效的 HAR：响应 content.text 重复。</translation>
    </message>
    <message>
        <source>HAR file path is empty or invalid.</source>
        <translation>HAR 文件路径为空或无效。</translation>
    </message>
    <message>
        <source>HAR file is not available or readable: %1</source>
        <translation>HAR 文件不存在或无法读取：%1</translation>
    </message>
    <message>
        <source>HAR file is empty: %1</source>
        <translation>HAR 文件为空：%1</translation>
    </message>
    <message>
        <source>Could not open HAR file: %1</source>
        <translation>无法打开 HAR 文件：%1</translation>
    </message>
    <message>
        <source>Could not read HAR file: %1</source>
        <translation>无法读取 HAR 文件：%1</translation>
    </message>
    <message>
        <source>HAR file changed while it was being read.</source>
        <translation>读取期间 HAR 文件发生了变化。</translation>
    </message>
    <message>
        <source>The HAR file changed after it was loaded.</source>
        <translation>HAR 文件在加载后发生了变化。</translation>
    </message>
    <message>
        <source>Invalid HAR JSON at byte %1: %2</source>
        <translation>HAR JSON 在字节 %1 处无效：%2</translation>
    </message>
    <message>
        <source>Invalid HAR JSON: incomplete document.</source>
        <translation>无效的 HAR JSON：文档不完整。</translation>
    </message>
    <message>
        <source>The response is being read.</source>
        <translation>正在读取响应。</translation>
    </message>
    <message>
        <source>The body of this response was not stored.</source>
        <translation>未存储此响应的正文。</translation>
    </message>
</context>
<context>
    <name>I2pSession</name>
    <message>
        <source>I2P: connecting to the network...</source>
        <translation>I2P：正在连接网络...</translation>
    </message>
    <message>
        <source>I2P could not start or stopped unexpectedly.</source>
        <translation>I2P 无法启动或意外停止。</translation>
    </message>
    <message>
        <source>I2P process exited (code %1). Retry the connection.</source>
        <translation>I2P 进程已退出（代码 %1）。请重试连接。</translation>
    </message>
    <message>
        <source>The previous I2P process is still stopping. Retry shortly.</source>
        <translation>之前的 I2P 进程仍在停止中。请稍后重试。</translation>
    </message>
    <message>
        <source>I2P requires an available local port and a valid .i2p outproxy URL.</source>
        <translation>I2P 需要一个可用的本地端口和一个有效的 .i2p 出口代理 URL。</translation>
    </message>
    <message>
        <source>The bundled i2pd %1 runtime is missing or incomplete.</source>
        <translation>内置的 i2pd %1 运行时缺失或不完整。</translation>
    </message>
    <message>
        <source>Cannot create the I2P runtime directory.</source>
        <translation>无法创建 I2P 运行时目录。</translation>
    </message>
    <message>
        <source>Cannot create an isolated I2P session.</source>
        <translation>无法创建隔离的 I2P 会话。</translation>
    </message>
    <message>
        <source>No local ports are available for I2P.</source>
        <translation>没有可供 I2P 使用的本地端口。</translation>
    </message>
    <message>
        <source>Cannot write I2P configuration.</source>
        <translation>无法写入 I2P 配置。</translation>
    </message>
    <message>
        <source>I2P: starting...</source>
        <translation>I2P：正在启动...</translation>
    </message>
    <message>
        <source>Connection cancelled by the user.</source>
        <translation>连接已被用户取消。</translation>
    </message>
    <message>
        <source>I2P connection cancelled.</source>
        <translation>I2P 连接已取消。</translation>
    </message>
    <message>
        <source>I2P tunnels and the address book did not become ready within 5 minutes. Check network access and retry.</source>
        <translation>I2P 隧道和地址簿未在 5 分钟内就绪。请检查网络访问后重试。</translation>
    </message>
    <message>
        <source>The owned I2P router is not running.</source>
        <translation>本程序启动的 I2P 路由器未在运行。</translation>
    </message>
    <message>
        <source>I2P control connection was lost. Browsing has been stopped.</source>
        <translation>I2P 控制连接已断开。浏览已停止。</translation>
    </message>
    <message>
        <source>The I2P router version does not match the bundled version.</source>
        <translation>I2P 路由器版本与内置版本不一致。</translation>
    </message>
    <message>
        <source>The bundled I2P router does not support address book readiness. Update the I2P runtime.</source>
        <translation>内置的 I2P 路由器不支持地址簿就绪检测。请更新 I2P 运行时。</translation>
    </message>
    <message>
        <source>I2P tunnels became unavailable. Browsing has been stopped.</source>
        <translation>I2P 隧道已不可用。浏览已停止。</translation>
    </message>
    <message>
        <source>I2P name resolution became unavailable. Browsing has been stopped.</source>
        <translation>I2P 名称解析已不可用。浏览已停止。</translation>
    </message>
    <message>
        <source>Preparing the I2P address book...</source>
        <translation>正在准备 I2P 地址簿...</translation>
    </message>
    <message>
        <source>I2P ready. Internet sites use the configured outproxy.</source>
        <translation>I2P 已就绪。互联网站点使用已配置的出口代理。</translation>
    </message>
</context>
<context>
    <name>Kalvent</name>
    <message>
        <source>Download unencrypted</source>
        <translation>下载未加密版本</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Taking
Full Pageshot</source>
        <translation>正在截取
完整页面截图</translation>
    </message>
    <message>
        <source>Taking
Pageshot</source>
        <translation>正在截取
页面截图</translation>
    </message>
    <message>
        <source>Taking
Screenshot</source>
        <translation>正在截取
屏幕截图</translation>
    </message>
    <message>
        <source>Taking
Source Code</source>
        <translation>正在获取
源代码</translation>
    </message>
    <message>
        <source>Insufficient disk space</source>
        <translation>磁盘空间不足</translation>
    </message>
    <message>
        <source>Autoscroll is paused. Free disk space, then select Retry to continue. Close stops the current evidence and closes the acquisition, preserving the files already captured.</source>
        <translation>自动滚动已暂停。请释放磁盘空间，然后选择“重试”继续。“关闭”将停止当前证据并关闭采集，已捕获的文件会被保留。</translation>
    </message>
    <message>
        <source>Available: %1 GiB
Required reserve: %2 GiB
Location: %3</source>
        <translation>可用：%1 GiB
所需预留：%2 GiB
位置：%3</translation>
    </message>
    <message>
        <source>Disk space could not be checked. Reconnect the acquisition drive and select Retry, or Close to end the acquisition.</source>
        <translation>无法检查磁盘空间。请重新连接采集驱动器并选择“重试”，或选择“关闭”结束采集。</translation>
    </message>
    <message>
        <source>Downloading
Video</source>
        <translation>正在下载
视频</translation>
    </message>
    <message>
        <source>Downloading
Video %1%</source>
        <translation>正在下载
视频 %1%</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Unable to decrypt and save the file. Check the password, destination and available disk space.</source>
        <translation>无法解密并保存文件。请检查密码、目标位置和可用磁盘空间。</translation>
    </message>
    <message>
        <source>Select Path</source>
        <translation>选择路径</translation>
    </message>
    <message>
        <source>The selected response body is not available for download.</source>
        <translation>所选响应正文无法下载。</translation>
    </message>
    <message>
        <source>The selected HAR response body is not available for download.</source>
        <translation>所选 HAR 响应正文无法下载。</translation>
    </message>
    <message>
        <source>This HAR contains only the captured prefix of the response body. The complete original response cannot be recovered from this HAR.</source>
        <translation>此 HAR 仅包含已捕获的响应正文前段。无法从此 HAR 恢复完整的原始响应。</translation>
    </message>
    <message>
        <source>Missing bytes: %1</source>
        <translation>缺失字节：%1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>原因：%1</translation>
    </message>
    <message>
        <source>Partial HAR response</source>
        <translation>部分 HAR 响应</translation>
    </message>
    <message>
        <source>Save captured response prefix</source>
        <translation>保存已捕获的响应前段</translation>
    </message>
    <message>
        <source>Save raw response</source>
        <translation>保存原始响应</translation>
    </message>
    <message>
        <source>Choose a destination outside the acquisition folder. Original evidence must remain unchanged.</source>
        <translation>请选择采集文件夹以外的目标位置。原始证据必须保持不变。</translation>
    </message>
    <message>
        <source>Closing Session</source>
        <translation>正在关闭会话</translation>
    </message>
    <message>
        <source>Start: %1 End: %2</source>
        <translation>开始：%1 结束：%2</translation>
    </message>
    <message>
        <source>The captured exchanges could not be read completely: %1</source>
        <translation>无法完整读取已捕获的交换：%1</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>采集正在进行中。请先在 Quorvex 中完成采集，再关机、重启或注销。</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>密码错误。请重新输入。</translation>
    </message>
    <message>
        <source>The secure download archive cannot be read: it may be damaged. Nothing was saved.</source>
        <translation>无法读取安全下载的归档：它可能已损坏。未保存任何内容。</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>The decrypted file could not be written to %1. Nothing was saved.</source>
        <translation>无法将解密后的文件写入 %1。未保存任何内容。</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>无法读取文件 %1。</translation>
    </message>
    <message>
        <source>The file could not be saved to %1.</source>
        <translation>无法将文件保存到 %1。</translation>
    </message>
    <message>
        <source>The response body could not be saved to %1.</source>
        <translation>无法将响应正文保存到 %1。</translation>
    </message>
    <message>
        <source>The HAR response body could not be saved to %1.</source>
        <translation>无法将 HAR 响应正文保存到 %1。</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>文件未保存</translation>
    </message>
    <message>
        <source>DOWNLOAD FINISHED</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>The unencrypted file was written to:
%1</source>
        <translation>未加密文件已写入：
%1</translation>
    </message>
    <message>
        <source>The download could not be saved to %1.</source>
        <translation>无法将下载内容保存到 %1。</translation>
    </message>
    <message>
        <source>This acquisition differs from what its sealing recorded: the last check of it found it altered.</source>
        <translation>此采集与其封存时记录的内容不一致：对它的最近一次检查发现它已被篡改。</translation>
    </message>
    <message>
        <source>The details of that check name the files that differ.</source>
        <translation>该次检查的详细信息列出了不一致的文件。</translation>
    </message>
    <message>
        <source>The files that differ:</source>
        <translation>不一致的文件：</translation>
    </message>
    <message>
        <source>More files that differ: %1</source>
        <translation>其他不一致的文件：%1</translation>
    </message>
</context>
<context>
    <name>MailCaptureArea</name>
    <message>
        <source>Start Date:</source>
        <translation>开始日期：</translation>
    </message>
    <message>
        <source>End Date:</source>
        <translation>结束日期：</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>设置开始日期</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>设置结束日期</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>MailController</name>
    <message>
        <source>%3 Total: %1 Filtered: %2</source>
        <translation>%3 总计：%1 已筛选：%2</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>正在登录...</translation>
    </message>
    <message>
        <source>Logging
In...</source>
        <translation>正在
登录...</translation>
    </message>
    <message>
        <source>Counting Mail in Folders %1 from %2</source>
        <translation>正在统计文件夹中的邮件 %1/%2</translation>
    </message>
    <message>
        <source>Counting
Mail</source>
        <translation>正在统计
邮件</translation>
    </message>
    <message>
        <source>Fetching Mail Headers...</source>
        <translation>正在获取邮件标头...</translation>
    </message>
    <message>
        <source>Fetching
Mail</source>
        <translation>正在获取
邮件</translation>
    </message>
    <message>
        <source>Loading fetched Mail Headers...</source>
        <translation>正在加载已获取的邮件标头...</translation>
    </message>
    <message>
        <source>Fetching Mail Headers failed</source>
        <translation>获取邮件标头失败</translation>
    </message>
    <message>
        <source>Fetching Mail Headers in Folders %1 from %2</source>
        <translation>正在获取文件夹中的邮件标头 %1/%2</translation>
    </message>
    <message>
        <source>Fetching Mail Headers %1 from %2</source>
        <translation>正在获取邮件标头 %1/%2</translation>
    </message>
    <message>
        <source>Canceling after current email...</source>
        <translation>将在当前邮件完成后取消...</translation>
    </message>
    <message>
        <source>Stopping after current email...</source>
        <translation>将在当前邮件完成后停止...</translation>
    </message>
    <message>
        <source>Downloading Mail %1 from %2</source>
        <translation>正在下载邮件 %1/%2</translation>
    </message>
    <message>
        <source>Downloading
Mail</source>
        <translation>正在下载
邮件</translation>
    </message>
    <message>
        <source>%1 of %2 marked mails not acquired</source>
        <translation>%2 封已标记邮件中有 %1 封未采集</translation>
    </message>
    <message>
        <source>The start date %1 is after the end date %2: no mail lies between them. Set the dates again to search.</source>
        <translation>开始日期 %1 晚于结束日期 %2：两者之间没有邮件。请重新设置日期后再搜索。</translation>
    </message>
    <message>
        <source>This mail was acquired already, as the evidence %1 at %2: it is not downloaded again.

Email Server ID: %3
Email Subject: %4</source>
        <translation>此邮件已被采集，作为证据 %1，时间 %2：不会再次下载。

服务器上的邮件 ID：%3
邮件主题：%4</translation>
    </message>
</context>
<context>
    <name>MailProgress</name>
    <message>
        <source>CANCELING...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>正在停止...</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>MailTableModel</name>
    <message>
        <source>Mark</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>TimeStamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>发件人</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>证据</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
</context>
<context>
    <name>PageShotOptions</name>
    <message>
        <source>Page Shot Options</source>
        <translation>页面截图选项</translation>
    </message>
    <message>
        <source>Page Shots</source>
        <translation>页面截图</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>源代码</translation>
    </message>
    <message>
        <source>Expand comment/replies</source>
        <translation>展开评论/回复</translation>
    </message>
    <message>
        <source>Download documents</source>
        <translation>下载文档</translation>
    </message>
    <message>
        <source>Close Acquisition when done</source>
        <translation>完成后关闭采集</translation>
    </message>
    <message>
        <source>Scroll Direction</source>
        <translation>滚动方向</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>智能</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PageShotOptionsExperimental</name>
    <message>
        <source>Page Shot Mode</source>
        <translation>页面截图模式</translation>
    </message>
    <message>
        <source>WYSIWYG</source>
        <translation>所见即所得</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>打印为 PDF</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>实验性</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PageShotProgress</name>
    <message>
        <source>Capturing page evidence</source>
        <translation>正在捕获页面证据</translation>
    </message>
    <message>
        <source>Source Length:</source>
        <translation>源代码长度：</translation>
    </message>
    <message>
        <source>Images Taken:</source>
        <translation>已截取图片：</translation>
    </message>
    <message>
        <source>(stopped)</source>
        <translation>（已停止）</translation>
    </message>
    <message>
        <source>Expanding comments</source>
        <translation>正在展开评论</translation>
    </message>
    <message>
        <source>STOPPING...</source>
        <translation>正在停止...</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Content height: %1 pixels</source>
        <translation>内容高度：%1 像素</translation>
    </message>
    <message>
        <source>Waiting for content to load: %1 active spinners</source>
        <translation>正在等待内容加载：%1 个活动的加载指示器</translation>
    </message>
</context>
<context>
    <name>PageShotRadial</name>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元素</translation>
    </message>
</context>
<context>
    <name>PickerOverlay</name>
    <message>
        <source>Element not found under the mouse pointer</source>
        <translation>鼠标指针下未找到元素</translation>
    </message>
    <message>
        <source>Select point</source>
        <translation>选择点</translation>
    </message>
</context>
<context>
    <name>ProxyStartupWindow</name>
    <message>
        <source>Connecting via %1...</source>
        <translation>正在通过 %1 连接...</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1 文件</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The page is no longer available. Please try again.</source>
        <translation>该页面已不可用。请重试。</translation>
    </message>
    <message>
        <source>Waiting for cookie consent</source>
        <translation>正在等待 Cookie 同意</translation>
    </message>
    <message>
        <source>Preparing page capture at 100% zoom</source>
        <translation>正在以 100% 缩放准备页面捕获</translation>
    </message>
    <message>
        <source>The page did not become ready at 100% zoom. No evidence was created. Please try again.</source>
        <translation>页面未能在 100% 缩放下就绪。未创建任何证据。请重试。</translation>
    </message>
</context>
<context>
    <name>RRRaw</name>
    <message>
        <source>[Response preview truncated]

</source>
        <translation>[响应预览已截断]

</translation>
    </message>
    <message>
        <source>Headers</source>
        <translation>标头</translation>
    </message>
    <message>
        <source>REQUEST</source>
        <translation>请求</translation>
    </message>
    <message>
        <source>RESPONSE</source>
        <translation>响应</translation>
    </message>
    <message>
        <source>Raw Response</source>
        <translation>原始响应</translation>
    </message>
    <message>
        <source>Save the raw response</source>
        <translation>保存原始响应</translation>
    </message>
    <message>
        <source>The selected exchange has no response to save.</source>
        <translation>所选交换没有可保存的响应。</translation>
    </message>
</context>
<context>
    <name>RRTableModel</name>
    <message>
        <source>TimeStamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>MIME</source>
        <translation>MIME</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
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
        <translation>稳定 ID</translation>
    </message>
    <message>
        <source>Run ID</source>
        <translation>运行 ID</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Event type</source>
        <translation>事件类型</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>EVIDENCE RECORD JSON (FORMATTED)</source>
        <translation>证据记录 JSON（格式化）</translation>
    </message>
    <message>
        <source>EVIDENCE IDENTITY</source>
        <translation>证据标识</translation>
    </message>
    <message>
        <source>Evidence row ID</source>
        <translation>证据行 ID</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>证据 ID</translation>
    </message>
    <message>
        <source>Chain-of-custody event ID</source>
        <translation>保管链事件 ID</translation>
    </message>
    <message>
        <source>Evidence type</source>
        <translation>证据类型</translation>
    </message>
    <message>
        <source>Parent type</source>
        <translation>父类型</translation>
    </message>
    <message>
        <source>EVIDENCE ARTIFACT</source>
        <translation>证据工件</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>File path</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>URL 2</source>
        <translation>URL 2</translation>
    </message>
    <message>
        <source>Page title</source>
        <translation>页面标题</translation>
    </message>
    <message>
        <source>Page title 2</source>
        <translation>页面标题 2</translation>
    </message>
    <message>
        <source>User agent</source>
        <translation>用户代理</translation>
    </message>
    <message>
        <source>User agent 2</source>
        <translation>用户代理 2</translation>
    </message>
    <message>
        <source>INTEGRITY</source>
        <translation>完整性</translation>
    </message>
    <message>
        <source>CHAIN OF CUSTODY</source>
        <translation>保管链</translation>
    </message>
    <message>
        <source>DATABASE RECORD (FORMATTED)</source>
        <translation>数据库记录（已格式化）</translation>
    </message>
    <message>
        <source>TIMELINE EVENT</source>
        <translation>时间线事件</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>SOURCE RECORD</source>
        <translation>源记录</translation>
    </message>
    <message>
        <source>CERTIFICATE %1 (chain index %2)</source>
        <translation>证书 %1（链索引 %2）</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Serial (hex)</source>
        <translation>序列号（十六进制）</translation>
    </message>
    <message>
        <source>Subject display name</source>
        <translation>主体显示名称</translation>
    </message>
    <message>
        <source>Issuer display name</source>
        <translation>颁发者显示名称</translation>
    </message>
    <message>
        <source>Blacklisted</source>
        <translation>已列入黑名单</translation>
    </message>
    <message>
        <source>Self-signed</source>
        <translation>自签名</translation>
    </message>
    <message>
        <source>Subject attributes</source>
        <translation>主体属性</translation>
    </message>
    <message>
        <source>Issuer attributes</source>
        <translation>颁发者属性</translation>
    </message>
    <message>
        <source>Alternative DNS names</source>
        <translation>备用 DNS 名称</translation>
    </message>
    <message>
        <source>Alternative email names</source>
        <translation>备用电子邮件名称</translation>
    </message>
    <message>
        <source>Alternative IP addresses</source>
        <translation>备用 IP 地址</translation>
    </message>
    <message>
        <source>Public key algorithm</source>
        <translation>公钥算法</translation>
    </message>
    <message>
        <source>Public key length</source>
        <translation>公钥长度</translation>
    </message>
    <message>
        <source>Public key type</source>
        <translation>公钥类型</translation>
    </message>
    <message>
        <source>Public key PEM</source>
        <translation>公钥 (PEM)</translation>
    </message>
    <message>
        <source>Public key DER (Base64)</source>
        <translation>公钥（DER，Base64）</translation>
    </message>
    <message>
        <source>Extensions</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>Extension %1</source>
        <translation>扩展 %1</translation>
    </message>
    <message>
        <source>Certificate PEM</source>
        <translation>证书 (PEM)</translation>
    </message>
    <message>
        <source>Certificate DER (Base64)</source>
        <translation>证书（DER，Base64）</translation>
    </message>
    <message>
        <source>OBSERVATION IDENTITY</source>
        <translation>观察标识</translation>
    </message>
    <message>
        <source>Schema version</source>
        <translation>架构版本</translation>
    </message>
    <message>
        <source>Record type</source>
        <translation>记录类型</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>协议方案</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Terminal status</source>
        <translation>最终状态</translation>
    </message>
    <message>
        <source>Source TLS info schema version</source>
        <translation>源 TLS 信息架构版本</translation>
    </message>
    <message>
        <source>TLS CONNECTION</source>
        <translation>TLS 连接</translation>
    </message>
    <message>
        <source>Certificate status</source>
        <translation>证书状态</translation>
    </message>
    <message>
        <source>Certificate has error</source>
        <translation>证书有错误</translation>
    </message>
    <message>
        <source>TLS protocol</source>
        <translation>TLS 协议</translation>
    </message>
    <message>
        <source>Cipher suite</source>
        <translation>密码套件</translation>
    </message>
    <message>
        <source>TLS version ID</source>
        <translation>TLS 版本 ID</translation>
    </message>
    <message>
        <source>Key exchange</source>
        <translation>密钥交换</translation>
    </message>
    <message>
        <source>Cipher</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Message authentication</source>
        <translation>消息认证</translation>
    </message>
    <message>
        <source>Issued by known root</source>
        <translation>由已知根颁发</translation>
    </message>
    <message>
        <source>Public-key pinning bypassed</source>
        <translation>已绕过公钥固定</translation>
    </message>
    <message>
        <source>Client certificate sent</source>
        <translation>已发送客户端证书</translation>
    </message>
    <message>
        <source>Encrypted ClientHello</source>
        <translation>加密的 ClientHello</translation>
    </message>
    <message>
        <source>Handshake type</source>
        <translation>握手类型</translation>
    </message>
    <message>
        <source>Handshake type (raw)</source>
        <translation>握手类型（原始）</translation>
    </message>
    <message>
        <source>Key exchange group</source>
        <translation>密钥交换组</translation>
    </message>
    <message>
        <source>Key exchange group (raw)</source>
        <translation>密钥交换组（原始）</translation>
    </message>
    <message>
        <source>Peer signature algorithm</source>
        <translation>对端签名算法</translation>
    </message>
    <message>
        <source>Peer signature algorithm (raw)</source>
        <translation>对端签名算法（原始）</translation>
    </message>
    <message>
        <source>Navigation ID</source>
        <translation>导航 ID</translation>
    </message>
    <message>
        <source>Network error code</source>
        <translation>网络错误代码</translation>
    </message>
    <message>
        <source>Connection info</source>
        <translation>连接信息</translation>
    </message>
    <message>
        <source>Connection info (raw)</source>
        <translation>连接信息（原始）</translation>
    </message>
    <message>
        <source>Connection status</source>
        <translation>连接状态</translation>
    </message>
    <message>
        <source>Remote endpoint</source>
        <translation>远程端点</translation>
    </message>
    <message>
        <source>Navigation committed</source>
        <translation>导航已提交</translation>
    </message>
    <message>
        <source>Error page</source>
        <translation>错误页面</translation>
    </message>
    <message>
        <source>Response cached</source>
        <translation>响应来自缓存</translation>
    </message>
    <message>
        <source>Fatal certificate error</source>
        <translation>致命证书错误</translation>
    </message>
    <message>
        <source>Public-key hashes</source>
        <translation>公钥哈希</translation>
    </message>
    <message>
        <source>Public-key SHA-256 hashes</source>
        <translation>公钥 SHA-256 哈希</translation>
    </message>
    <message>
        <source>Signed certificate timestamps</source>
        <translation>签名证书时间戳</translation>
    </message>
    <message>
        <source>CT policy compliance</source>
        <translation>CT 策略合规性</translation>
    </message>
    <message>
        <source>OCSP response status</source>
        <translation>OCSP 响应状态</translation>
    </message>
    <message>
        <source>OCSP revocation status</source>
        <translation>OCSP 吊销状态</translation>
    </message>
    <message>
        <source>CERTIFICATE FINGERPRINTS</source>
        <translation>证书指纹</translation>
    </message>
    <message>
        <source>Leaf SHA-256</source>
        <translation>叶证书 SHA-256</translation>
    </message>
    <message>
        <source>Verified chain SHA-256</source>
        <translation>已验证链 SHA-256</translation>
    </message>
    <message>
        <source>Received chain SHA-256</source>
        <translation>已接收链 SHA-256</translation>
    </message>
    <message>
        <source>Previous leaf SHA-256</source>
        <translation>先前叶证书 SHA-256</translation>
    </message>
    <message>
        <source>Previous chain SHA-256</source>
        <translation>先前链 SHA-256</translation>
    </message>
    <message>
        <source>VERIFIED CERTIFICATE CHAIN</source>
        <translation>已验证的证书链</translation>
    </message>
    <message>
        <source>RECEIVED CERTIFICATE CHAIN</source>
        <translation>已接收的证书链</translation>
    </message>
    <message>
        <source>Original file name</source>
        <translation>原始文件名</translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>观察时间</translation>
    </message>
    <message>
        <source>Effective</source>
        <translation>生效时间</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>到期时间</translation>
    </message>
</context>
<context>
    <name>RecordWords</name>
    <message>
        <source>NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>LAX</source>
        <translation>宽松</translation>
    </message>
    <message>
        <source>STRICT</source>
        <translation>严格</translation>
    </message>
    <message>
        <source>LOW</source>
        <translation>低</translation>
    </message>
    <message>
        <source>MEDIUM</source>
        <translation>中</translation>
    </message>
    <message>
        <source>HIGH</source>
        <translation>高</translation>
    </message>
    <message>
        <source>UNSET</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>NON-SECURE</source>
        <translation>不安全</translation>
    </message>
    <message>
        <source>SECURE</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>SCRIPT</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>RectangleSelector</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Redefine Area</source>
        <translation>重新定义区域</translation>
    </message>
    <message>
        <source>Take Evidence</source>
        <translation>提取证据</translation>
    </message>
</context>
<context>
    <name>RendererCrashNotice</name>
    <message>
        <source>The page renderer crashed. Reload the affected page to continue.</source>
        <translation>页面渲染器崩溃。请重新加载受影响的页面以继续。</translation>
    </message>
    <message>
        <source>The page renderer crashed during evidence capture. Capture may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>页面渲染器在证据捕获期间崩溃。捕获可能不完整。重新加载受影响的页面前，请先审阅证据。</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence capture has ended and the data captured before the crash was saved. The capture is incomplete. Reload the affected page to continue.</source>
        <translation>页面渲染器崩溃。证据捕获已结束，崩溃前捕获的数据已保存。捕获不完整。请重新加载受影响的页面以继续。</translation>
    </message>
    <message>
        <source>The page renderer crashed. Evidence finalization failed. Existing files were retained, but the evidence package may be incomplete. Review the evidence before reloading the affected page.</source>
        <translation>页面渲染器崩溃。证据最终处理失败。现有文件已保留，但证据包可能不完整。重新加载受影响的页面前，请先审阅证据。</translation>
    </message>
</context>
<context>
    <name>ReviewDownloadsPage</name>
    <message>
        <source>Downloaded file not available</source>
        <translation>下载的文件不可用</translation>
    </message>
    <message>
        <source>Summary file not available</source>
        <translation>摘要文件不可用</translation>
    </message>
    <message>
        <source>No file was downloaded in this acquisition.</source>
        <translation>此采集中未下载任何文件。</translation>
    </message>
</context>
<context>
    <name>ReviewEmailsPage</name>
    <message>
        <source>SOURCE</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>(no subject)</source>
        <translation>（无主题）</translation>
    </message>
    <message>
        <source>(no date)</source>
        <translation>（无日期）</translation>
    </message>
    <message>
        <source>The HTML part of this mail is not beside it in the acquisition.</source>
        <translation>此邮件的 HTML 部分不在采集中的邮件旁边。</translation>
    </message>
    <message>
        <source>This mail has no HTML part: PREVIEW shows its text.</source>
        <translation>此邮件没有 HTML 部分：预览显示其文本。</translation>
    </message>
</context>
<context>
    <name>ReviewFileNames</name>
    <message>
        <source>%1 (original name: %2)</source>
        <translation>%1（原始名称：%2）</translation>
    </message>
</context>
<context>
    <name>ReviewResourcesPage</name>
    <message>
        <source>Network resource view (RR)</source>
        <translation>网络资源视图（RR）</translation>
    </message>
    <message>
        <source>Network resource view (HAR)</source>
        <translation>网络资源视图（HAR）</translation>
    </message>
    <message>
        <source>Network resource view</source>
        <translation>网络资源视图</translation>
    </message>
    <message>
        <source>Loading captured exchanges: %1</source>
        <translation>正在加载已捕获的交换：%1</translation>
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
        <translation>搜索时间戳、方法、URL、主机、状态或类型</translation>
    </message>
    <message>
        <source>Search timestamp, method, status, MIME type, size or URL</source>
        <translation>搜索时间戳、方法、状态、MIME 类型、大小或 URL</translation>
    </message>
</context>
<context>
    <name>ReviewSqlite</name>
    <message>
        <source>unknown SQLite error</source>
        <translation>未知的 SQLite 错误</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPage</name>
    <message>
        <source>Video not found or recorded due an internal error.</source>
        <translation>由于内部错误，未找到或未录制视频。</translation>
    </message>
    <message>
        <source>The user disabled the video recording for this acquisition.</source>
        <translation>用户已为此采集禁用视频录制。</translation>
    </message>
</context>
<context>
    <name>ReviewVideoPlayer</name>
    <message>
        <source>The video could not be played.</source>
        <translation>无法播放该视频。</translation>
    </message>
    <message>
        <source>The selected event is outside the available video duration.</source>
        <translation>所选事件超出了可用的视频时长。</translation>
    </message>
    <message>
        <source>The requested video context interval is unavailable.</source>
        <translation>请求的视频上下文区间不可用。</translation>
    </message>
    <message>
        <source>The video file path is unavailable.</source>
        <translation>视频文件路径不可用。</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>VOL</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>The video is playing.</source>
        <translation>视频正在播放。</translation>
    </message>
    <message>
        <source>No video is loaded.</source>
        <translation>未加载视频。</translation>
    </message>
    <message>
        <source>The video is not playing.</source>
        <translation>视频未在播放。</translation>
    </message>
</context>
<context>
    <name>ReviewWindowLogic</name>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash</source>
        <translation>文件 SHA2_256 哈希</translation>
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
        <translation>移动区域或拖动其边缘，然后用工具栏的相机按钮截取。按 Escape 取消。</translation>
    </message>
    <message>
        <source>Drag across the screen to mark the region. Escape cancels.</source>
        <translation>在屏幕上拖动以标出区域。按 Escape 取消。</translation>
    </message>
</context>
<context>
    <name>ScrolledTreeView</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>SocialInfoDialog</name>
    <message>
        <source>Social info</source>
        <translation>社交信息</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Reading social information…</source>
        <translation>正在读取社交信息…</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>SocialInfoModel</name>
    <message>
        <source>The active page is not available.</source>
        <translation>当前页面不可用。</translation>
    </message>
    <message>
        <source>Social information could not be read.</source>
        <translation>无法读取社交信息。</translation>
    </message>
    <message>
        <source>Social metadata rules are not available for this acquisition.</source>
        <translation>此采集没有可用的社交元数据规则。</translation>
    </message>
    <message>
        <source>Social information is not available for this page.</source>
        <translation>此页面没有可用的社交信息。</translation>
    </message>
    <message>
        <source>Social information capture timed out.</source>
        <translation>社交信息捕获超时。</translation>
    </message>
    <message>
        <source>The page changed while social information was being read.</source>
        <translation>读取社交信息期间页面发生了变化。</translation>
    </message>
    <message>
        <source>No matching social post metadata was found.</source>
        <translation>未找到匹配的社交帖子元数据。</translation>
    </message>
</context>
<context>
    <name>StartupEndpointCheck</name>
    <message>
        <source>The request timed out.</source>
        <translation>请求超时。</translation>
    </message>
    <message>
        <source>The service response is too large.</source>
        <translation>服务响应过大。</translation>
    </message>
    <message>
        <source>HTTP error %1.</source>
        <translation>HTTP 错误 %1。</translation>
    </message>
    <message>
        <source>Network error %1.</source>
        <translation>网络错误 %1。</translation>
    </message>
    <message>
        <source>The startup connection check timed out.</source>
        <translation>启动连接检查超时。</translation>
    </message>
    <message>
        <source>The startup configuration service address is invalid.</source>
        <translation>启动配置服务地址无效。</translation>
    </message>
    <message>
        <source>Could not load startup configuration from %1: %2</source>
        <translation>无法从 %1 加载启动配置：%2</translation>
    </message>
    <message>
        <source>The startup configuration service returned invalid JSON.</source>
        <translation>启动配置服务返回了无效的 JSON。</translation>
    </message>
    <message>
        <source>The startup configuration has no IP service addresses.</source>
        <translation>启动配置中没有 IP 服务地址。</translation>
    </message>
    <message>
        <source>The startup configuration contains an invalid IP service address.</source>
        <translation>启动配置包含无效的 IP 服务地址。</translation>
    </message>
    <message>
        <source>The IP service returned invalid location data.</source>
        <translation>IP 服务返回了无效的位置数据。</translation>
    </message>
    <message>
        <source>Could not contact IP service %1: %2</source>
        <translation>无法联系 IP 服务 %1：%2</translation>
    </message>
</context>
<context>
    <name>SummaryPreviewPane</name>
    <message>
        <source>Preview is not available for this file. Use Download in the file&apos;s context menu to save it.</source>
        <translation>此文件不支持预览。请使用文件上下文菜单中的“下载”进行保存。</translation>
    </message>
    <message>
        <source>Preview limited to the first 1 MiB. The original file is unchanged.</source>
        <translation>预览仅限前 1 MiB。原始文件未更改。</translation>
    </message>
</context>
<context>
    <name>SummaryTextPreviewModel</name>
    <message>
        <source>The selected file is not an available local file in this acquisition.</source>
        <translation>所选文件不是此采集中可用的本地文件。</translation>
    </message>
    <message>
        <source>The selected file could not be opened.</source>
        <translation>无法打开所选文件。</translation>
    </message>
    <message>
        <source>The selected file could not be read.</source>
        <translation>无法读取所选文件。</translation>
    </message>
    <message>
        <source>The selected file could not be decoded as text.</source>
        <translation>无法将所选文件解码为文本。</translation>
    </message>
</context>
<context>
    <name>Support</name>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>提交支持工单</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>请求新功能</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>报告错误</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>支持工单</translation>
    </message>
    <message>
        <source>New Feature Request</source>
        <translation>新功能请求</translation>
    </message>
    <message>
        <source>Report a Bug</source>
        <translation>报告错误</translation>
    </message>
</context>
<context>
    <name>TimelineDetailsDialog</name>
    <message>
        <source>COPY ALL</source>
        <translation>全部复制</translation>
    </message>
</context>
<context>
    <name>TimelineReview</name>
    <message>
        <source>Copying record %1 of %2…</source>
        <translation>正在复制第 %1 条记录，共 %2 条…</translation>
    </message>
    <message>
        <source>Nothing was copied: %1 of %2 records could be read.</source>
        <translation>未复制任何内容：%2 条记录中只有 %1 条可以读取。</translation>
    </message>
    <message>
        <source>Complete record unavailable: %1</source>
        <translation>完整记录不可用：%1</translation>
    </message>
</context>
<context>
    <name>TlsCertificateDetails</name>
    <message>
        <source>&lt;unavailable&gt;</source>
        <translation>&lt;不可用&gt;</translation>
    </message>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;空&gt;</translation>
    </message>
</context>
<context>
    <name>TlsCertificateReview</name>
    <message>
        <source>CERTIFICATE REVIEW MODEL UNAVAILABLE</source>
        <translation>证书审阅模型不可用</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE NOT COLLECTED</source>
        <translation>未收集证书证据</translation>
    </message>
    <message>
        <source>CERTIFICATE EVIDENCE COULD NOT BE READ</source>
        <translation>无法读取证书证据</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATE OBSERVATIONS</source>
        <translation>没有 TLS 证书观察记录</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>视图中没有 TLS 证书</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES LOADED</source>
        <translation>未加载 TLS 证书</translation>
    </message>
    <message>
        <source>The TLS certificate review model is not connected.</source>
        <translation>TLS 证书审阅模型未连接。</translation>
    </message>
    <message>
        <source>This acquisition does not contain a TLS certificate evidence database.</source>
        <translation>此采集不包含 TLS 证书证据数据库。</translation>
    </message>
    <message>
        <source>The certificate evidence database is missing data or is corrupt.</source>
        <translation>证书证据数据库缺少数据或已损坏。</translation>
    </message>
    <message>
        <source>The evidence database is valid but contains no TLS certificate observations.</source>
        <translation>证据数据库有效，但不包含 TLS 证书观察记录。</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>更改或清除当前筛选条件以查看其他观察记录。</translation>
    </message>
    <message>
        <source>No certificate records are available on the current page.</source>
        <translation>当前页面上没有可用的证书记录。</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>所有事件</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>首次观察</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>再次观察</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>已变更</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>所有配置文件</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分屏</translation>
    </message>
    <message>
        <source>All hosts</source>
        <translation>所有主机</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>搜索主机、URL、证书或指纹</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>搜索 TLS 证书观察记录</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>清除证书搜索</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>主机筛选</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>事件筛选</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>配置文件筛选</translation>
    </message>
    <message>
        <source>TLS certificate observations in chronological order</source>
        <translation>按时间顺序排列的 TLS 证书观察记录</translation>
    </message>
    <message>
        <source>Certificate evidence unavailable</source>
        <translation>证书证据不可用</translation>
    </message>
    <message>
        <source>HOST UNAVAILABLE</source>
        <translation>主机不可用</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>FULL TLS CERTIFICATE EVIDENCE</source>
        <translation>完整的 TLS 证书证据</translation>
    </message>
    <message>
        <source>SELECT A TLS CERTIFICATE OBSERVATION</source>
        <translation>请选择一条 TLS 证书观察记录</translation>
    </message>
    <message>
        <source>Choose an observation from the chronological list to inspect the connection, both certificate chains and complete evidence JSON.</source>
        <translation>从时间顺序列表中选择一条观察记录，以检查连接、两条证书链和完整的证据 JSON。</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>完整的 TLS 证书证据</translation>
    </message>
    <message>
        <source>(subject unavailable)</source>
        <translation>（主体不可用）</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>已加载 %1/%n 条匹配记录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>已加载 %1/%n 条记录</numerusform>
        </translation>
    </message>
    <message>
        <source>Observed</source>
        <translation>观察时间</translation>
    </message>
    <message>
        <source>Copy the complete records of all listed TLS certificate observations</source>
        <translation>复制列表中所有 TLS 证书观察的完整记录</translation>
    </message>
    <message numerus="yes">
        <source>%n TLS certificate evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>已将 %n 条 TLS 证书证据记录复制到剪贴板；其中 %1 条没有完整记录。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete TLS certificate evidence records copied to clipboard.</source>
        <translation>
            <numerusform>已将 %n 条完整的 TLS 证书证据记录复制到剪贴板。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TlsCertificateReviewModel</name>
    <message>
        <source>TLS certificate evidence database &apos;%1&apos; does not exist</source>
        <translation>TLS 证书证据数据库“%1”不存在</translation>
    </message>
    <message>
        <source>Cannot open TLS certificate evidence database &apos;%1&apos; read-only: %2</source>
        <translation>无法以只读方式打开 TLS 证书证据数据库“%1”：%2</translation>
    </message>
    <message>
        <source>Cannot enable query-only mode for TLS certificate database &apos;%1&apos;: %2</source>
        <translation>无法为 TLS 证书数据库“%1”启用仅查询模式：%2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; did not enter query-only mode</source>
        <translation>TLS 证书数据库“%1”未进入仅查询模式</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; failed quick_check: %2</source>
        <translation>TLS 证书数据库“%1”未通过 quick_check：%2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate schema version from &apos;%1&apos;: %2</source>
        <translation>无法从“%1”读取 TLS 证书架构版本：%2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has %2 schema version %3; supported version is %4</source>
        <translation>TLS 证书数据库“%1”使用%2架构版本 %3；支持的版本为 %4</translation>
    </message>
    <message>
        <source>unsupported</source>
        <translation>不受支持的</translation>
    </message>
    <message>
        <source>unsupported future</source>
        <translation>不受支持的未来</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate metadata from &apos;%1&apos;: %2</source>
        <translation>无法从“%1”读取 TLS 证书元数据：%2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; has invalid artifact metadata</source>
        <translation>TLS 证书数据库“%1”的工件元数据无效</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate schema in &apos;%1&apos;: %2</source>
        <translation>无法检查“%1”中的 TLS 证书架构：%2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required timeline columns</source>
        <translation>TLS 证书数据库“%1”缺少必需的时间线列</translation>
    </message>
    <message>
        <source>Cannot inspect TLS certificate child schema in &apos;%1&apos;: %2</source>
        <translation>无法检查“%1”中的 TLS 证书子架构：%2</translation>
    </message>
    <message>
        <source>TLS certificate database &apos;%1&apos; lacks required certificate columns</source>
        <translation>TLS 证书数据库“%1”缺少必需的证书列</translation>
    </message>
    <message>
        <source>Cannot count TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>无法统计“%1”中的 TLS 证书观察记录：%2</translation>
    </message>
    <message>
        <source>TLS certificate observation count in &apos;%1&apos; is outside the supported range</source>
        <translation>“%1”中的 TLS 证书观察记录数量超出支持范围</translation>
    </message>
    <message>
        <source>Cannot prepare filtered TLS certificate count for &apos;%1&apos;: %2</source>
        <translation>无法为“%1”准备筛选后的 TLS 证书计数：%2</translation>
    </message>
    <message>
        <source>Cannot count filtered TLS certificate observations in &apos;%1&apos;: %2</source>
        <translation>无法统计“%1”中筛选后的 TLS 证书观察记录：%2</translation>
    </message>
    <message>
        <source>Filtered TLS certificate count in &apos;%1&apos; is outside the supported range</source>
        <translation>“%1”中筛选后的 TLS 证书数量超出支持范围</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>无法从“%1”读取 TLS 证书主机：%2</translation>
    </message>
    <message>
        <source>Cannot finish reading TLS certificate hosts from &apos;%1&apos;: %2</source>
        <translation>无法完成从“%1”读取 TLS 证书主机：%2</translation>
    </message>
    <message>
        <source>Cannot prepare TLS certificate summaries for &apos;%1&apos;: %2</source>
        <translation>无法为“%1”准备 TLS 证书摘要：%2</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate summaries from &apos;%1&apos;: %2</source>
        <translation>无法从“%1”读取 TLS 证书摘要：%2</translation>
    </message>
    <message>
        <source>TLS certificate summary count changed while reading &apos;%1&apos;</source>
        <translation>读取“%1”期间 TLS 证书摘要数量发生了变化</translation>
    </message>
    <message>
        <source>TLS certificate review row %1 is outside the loaded range</source>
        <translation>TLS 证书审阅行 %1 超出已加载范围</translation>
    </message>
    <message>
        <source>TLS certificate evidence database is unavailable</source>
        <translation>TLS 证书证据数据库不可用</translation>
    </message>
    <message>
        <source>Cannot read TLS certificate record run &apos;%1&apos; sequence %2 from &apos;%3&apos;: %4</source>
        <translation>无法从“%3”读取 TLS 证书记录运行“%1”的序号 %2：%4</translation>
    </message>
    <message>
        <source>TLS certificate record identity is not unique in &apos;%1&apos;</source>
        <translation>“%1”中的 TLS 证书记录标识不唯一</translation>
    </message>
    <message>
        <source>TLS certificate record contains invalid JSON in &apos;%1&apos;: %2</source>
        <translation>“%1”中的 TLS 证书记录包含无效的 JSON：%2</translation>
    </message>
    <message>
        <source>root is not an object</source>
        <translation>根不是对象</translation>
    </message>
</context>
<context>
    <name>TlsCertificateTimeline</name>
    <message>
        <source>%1 captured · %2 first observed · %3 reobserved · %4 changed</source>
        <translation>已捕获 %1 · 首次观察 %2 · 再次观察 %3 · 已变更 %4</translation>
    </message>
    <message>
        <source>All hosts</source>
        <translation>所有主机</translation>
    </message>
    <message>
        <source>View cleared. The certificate evidence was not deleted.</source>
        <translation>视图已清除。证书证据未被删除。</translation>
    </message>
    <message>
        <source>Clear view is not available for this recorder model.</source>
        <translation>此记录器模型不支持清除视图。</translation>
    </message>
    <message>
        <source>Unknown time</source>
        <translation>时间未知</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence copied to clipboard.</source>
        <translation>完整的 TLS 证书证据已复制到剪贴板。</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>所有事件</translation>
    </message>
    <message>
        <source>First observed</source>
        <translation>首次观察</translation>
    </message>
    <message>
        <source>Reobserved</source>
        <translation>再次观察</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>已变更</translation>
    </message>
    <message>
        <source>All profiles</source>
        <translation>所有配置文件</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>主</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分屏</translation>
    </message>
    <message>
        <source>TLS CERTIFICATES</source>
        <translation>TLS 证书</translation>
    </message>
    <message>
        <source>Close TLS certificates</source>
        <translation>关闭 TLS 证书</translation>
    </message>
    <message>
        <source>Search host, URL, certificate or fingerprint</source>
        <translation>搜索主机、URL、证书或指纹</translation>
    </message>
    <message>
        <source>Search TLS certificate observations</source>
        <translation>搜索 TLS 证书观察记录</translation>
    </message>
    <message>
        <source>Clear certificate search</source>
        <translation>清除证书搜索</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Host filter</source>
        <translation>主机筛选</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Event filter</source>
        <translation>事件筛选</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Profile filter</source>
        <translation>配置文件筛选</translation>
    </message>
    <message>
        <source>PAUSE AUTO-SCROLL</source>
        <translation>暂停自动滚动</translation>
    </message>
    <message>
        <source>FOLLOW LIVE (%1)</source>
        <translation>跟随实时（%1）</translation>
    </message>
    <message>
        <source>FOLLOW LIVE</source>
        <translation>跟随实时</translation>
    </message>
    <message>
        <source>Pause automatic scrolling</source>
        <translation>暂停自动滚动</translation>
    </message>
    <message>
        <source>Follow live certificate observations</source>
        <translation>跟随实时证书观察</translation>
    </message>
    <message>
        <source>CLEAR VIEW</source>
        <translation>清除视图</translation>
    </message>
    <message>
        <source>Clear certificate view</source>
        <translation>清除证书视图</translation>
    </message>
    <message>
        <source>Clears only GUI rows; recorded evidence remains intact.</source>
        <translation>仅清除界面中的行；已记录的证据保持完整。</translation>
    </message>
    <message>
        <source>TLS certificate observations</source>
        <translation>TLS 证书观察记录</translation>
    </message>
    <message>
        <source>EVENT</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>PROFILE</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>LEAF SUBJECT</source>
        <translation>叶证书主体</translation>
    </message>
    <message>
        <source>STATUS</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>CERTIFICATE RECORDER NOT CONNECTED</source>
        <translation>证书记录器未连接</translation>
    </message>
    <message>
        <source>NO TLS CERTIFICATES IN VIEW</source>
        <translation>视图中没有 TLS 证书</translation>
    </message>
    <message>
        <source>Pass the TLS certificate timeline model when showing this panel.</source>
        <translation>显示此面板时请传入 TLS 证书时间线模型。</translation>
    </message>
    <message>
        <source>Change or clear the active filters to see other observations.</source>
        <translation>更改或清除当前筛选条件以查看其他观察记录。</translation>
    </message>
    <message>
        <source>TLS certificate observations will appear here while browsing.</source>
        <translation>浏览时，TLS 证书观察记录将显示在此处。</translation>
    </message>
    <message>
        <source>TLS CERTIFICATE DETAILS</source>
        <translation>TLS 证书详情</translation>
    </message>
    <message>
        <source>Close certificate details</source>
        <translation>关闭证书详情</translation>
    </message>
    <message>
        <source>TLS certificate observation details</source>
        <translation>TLS 证书观察详情</translation>
    </message>
    <message>
        <source>Complete TLS certificate evidence</source>
        <translation>完整的 TLS 证书证据</translation>
    </message>
    <message>
        <source>Copy all TLS certificate details</source>
        <translation>复制所有 TLS 证书详情</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>正在启动</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>正在记录</translation>
    </message>
    <message>
        <source>finalized</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>FIRST OBSERVED</source>
        <translation>首次观察</translation>
    </message>
    <message>
        <source>REOBSERVED</source>
        <translation>再次观察</translation>
    </message>
    <message>
        <source>CHANGED</source>
        <translation>已变更</translation>
    </message>
    <message>
        <source>SUCCEEDED</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>STOPPED</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>颁发者</translation>
    </message>
    <message>
        <source>OBSERVED</source>
        <translation>观察时间</translation>
    </message>
</context>
<context>
    <name>UA</name>
    <message>
        <source>Change User Agent</source>
        <translation>更改用户代理</translation>
    </message>
    <message>
        <source>type in Your User Agent</source>
        <translation>输入您的用户代理</translation>
    </message>
    <message>
        <source>Press OK to change User Agent, or press Cancel to return to the case overview.</source>
        <translation>按“确定”更改用户代理，或按“取消”返回案件概览。</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>VideoProgress</name>
    <message>
        <source>Preparing video recorder</source>
        <translation>正在准备视频录制器</translation>
    </message>
    <message>
        <source>Waiting for video recorder to initialize...</source>
        <translation>正在等待视频录制器初始化...</translation>
    </message>
</context>
<context>
    <name>WebArchiveModel</name>
    <message>
        <source>Unknown web archive provider: %1</source>
        <translation>未知的网页归档提供方：%1</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Start date must not be later than end date.</source>
        <translation>开始日期不得晚于结束日期。</translation>
    </message>
    <message>
        <source>Enter a complete HTTP or HTTPS URL.</source>
        <translation>请输入完整的 HTTP 或 HTTPS URL。</translation>
    </message>
    <message>
        <source>%1 must use YYYY-MM-DD.</source>
        <translation>%1 必须使用 YYYY-MM-DD 格式。</translation>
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
        <translation>无法打开日期选择器。</translation>
    </message>
    <message>
        <source>The current page cannot be searched with %1.</source>
        <translation>无法使用 %1 搜索当前页面。</translation>
    </message>
    <message>
        <source>%1 search service is unavailable.</source>
        <translation>%1 搜索服务不可用。</translation>
    </message>
    <message>
        <source>Enter a valid HTTP or HTTPS page URL.</source>
        <translation>请输入有效的 HTTP 或 HTTPS 页面 URL。</translation>
    </message>
    <message>
        <source>Enter both dates in YYYY-MM-DD format.</source>
        <translation>请以 YYYY-MM-DD 格式输入两个日期。</translation>
    </message>
    <message>
        <source>The From date cannot be later than the To date.</source>
        <translation>“起始”日期不能晚于“截止”日期。</translation>
    </message>
    <message>
        <source>WEB ARCHIVE</source>
        <translation>网页归档</translation>
    </message>
    <message>
        <source>Find and open an earlier version of the current page</source>
        <translation>查找并打开当前页面的早期版本</translation>
    </message>
    <message>
        <source>Close Web Archive</source>
        <translation>关闭网页归档</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>提供方</translation>
    </message>
    <message>
        <source>PAGE URL</source>
        <translation>页面 URL</translation>
    </message>
    <message>
        <source>https://www.example.com/page</source>
        <translation>https://www.example.com/page</translation>
    </message>
    <message>
        <source>Page URL to search</source>
        <translation>要搜索的页面 URL</translation>
    </message>
    <message>
        <source>USE CURRENT PAGE</source>
        <translation>使用当前页面</translation>
    </message>
    <message>
        <source>Use current page URL</source>
        <translation>使用当前页面 URL</translation>
    </message>
    <message>
        <source>FROM (UTC)</source>
        <translation>起始（UTC）</translation>
    </message>
    <message>
        <source>First capture date, inclusive, UTC</source>
        <translation>首个捕获日期（含），UTC</translation>
    </message>
    <message>
        <source>Set Start Date</source>
        <translation>设置开始日期</translation>
    </message>
    <message>
        <source>TO (UTC)</source>
        <translation>截止（UTC）</translation>
    </message>
    <message>
        <source>Last capture date, inclusive, UTC</source>
        <translation>最后捕获日期（含），UTC</translation>
    </message>
    <message>
        <source>Set End Date</source>
        <translation>设置结束日期</translation>
    </message>
    <message>
        <source>The range is inclusive. The default covers the last three months.</source>
        <translation>该范围包含首尾两天。默认涵盖最近三个月。</translation>
    </message>
    <message>
        <source>CANCEL SEARCH</source>
        <translation>取消搜索</translation>
    </message>
    <message>
        <source>SEARCH SNAPSHOTS</source>
        <translation>搜索快照</translation>
    </message>
    <message>
        <source>Cancel %1 search</source>
        <translation>取消 %1 搜索</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>搜索 %1</translation>
    </message>
    <message>
        <source>No snapshots were found in this date range.</source>
        <translation>在此日期范围内未找到快照。</translation>
    </message>
    <message>
        <source>Enter a page URL to search %1.</source>
        <translation>请输入页面 URL 以搜索 %1。</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>最早的在前</translation>
    </message>
    <message>
        <source>More available</source>
        <translation>还有更多</translation>
    </message>
    <message>
        <source>Snapshots from %1</source>
        <translation>来自 %1 的快照</translation>
    </message>
    <message>
        <source>Snapshot from %1 captured at %2</source>
        <translation>来自 %1 的快照，捕获于 %2</translation>
    </message>
    <message>
        <source>Archived page</source>
        <translation>已归档页面</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Open archived snapshot</source>
        <translation>打开已归档快照</translation>
    </message>
    <message>
        <source>COMPARE</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Compare archived snapshot with current page</source>
        <translation>将已归档快照与当前页面进行比较</translation>
    </message>
    <message>
        <source>LOAD MORE</source>
        <translation>加载更多</translation>
    </message>
    <message>
        <source>Load more %1 snapshots</source>
        <translation>再加载 %1 个快照</translation>
    </message>
    <message numerus="yes">
        <source>%n snapshots</source>
        <translation>
            <numerusform>%n 个快照</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebBrowser</name>
    <message>
        <source>New tab</source>
        <translation>新标签页</translation>
    </message>
</context>
<context>
    <name>WebTab</name>
    <message>
        <source>Change user agent</source>
        <translation>更改用户代理</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>New tab</source>
        <translation>新标签页</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>转到 URL</translation>
    </message>
</context>
<context>
    <name>WebTabBar</name>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>重新加载</translation>
    </message>
    <message>
        <source>Scroll tabs left</source>
        <translation>向左滚动标签页</translation>
    </message>
    <message>
        <source>Scroll tabs right</source>
        <translation>向右滚动标签页</translation>
    </message>
    <message>
        <source>No tab is open.</source>
        <translation>没有打开的标签页。</translation>
    </message>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>正在进行捕获：请等待其结束。</translation>
    </message>
    <message>
        <source>This tab has no earlier page.</source>
        <translation>此标签页没有上一页。</translation>
    </message>
    <message>
        <source>This tab has no later page.</source>
        <translation>此标签页没有下一页。</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>转到 URL</translation>
    </message>
</context>
<context>
    <name>WebTabButton</name>
    <message>
        <source>A capture is running: wait until it ends.</source>
        <translation>正在进行捕获：请等待其结束。</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation>最小化窗口</translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation>还原窗口</translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation>最大化窗口</translation>
    </message>
</context>
</TS>
