<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Acquisition</name>
    <message>
        <source>Mobile Acquisition</source>
        <translation>移动设备采集</translation>
    </message>
    <message>
        <source>Mail Acquisition</source>
        <translation>邮件采集</translation>
    </message>
    <message>
        <source>Full Screen Acquisition</source>
        <translation>全屏采集</translation>
    </message>
    <message>
        <source>Region Screen Acquisition</source>
        <translation>屏幕区域采集</translation>
    </message>
    <message>
        <source>App Window Acquisition</source>
        <translation>应用窗口采集</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>屏幕采集</translation>
    </message>
    <message>
        <source>Web Acquisition</source>
        <translation>网页采集</translation>
    </message>
    <message>
        <source>The acquisition was archived with packaging warnings. See %1 inside the ZIP for affected files, reasons and previous attempts. Original source files were retained for recovery.</source>
        <translation>该采集已归档，但有打包警告。有关受影响的文件、原因和之前的尝试，请参阅 ZIP 中的 %1。原始源文件已保留，以便恢复。</translation>
    </message>
    <message>
        <source>The additional acquisition copy directory is unavailable: %1</source>
        <translation>附加采集副本目录不可用：%1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be written: %1</source>
        <translation>无法写入附加采集副本：%1</translation>
    </message>
    <message>
        <source>The additional acquisition copy could not be published: %1</source>
        <translation>无法发布附加采集副本：%1</translation>
    </message>
    <message>
        <source>The additional acquisition copy failed integrity validation: %1</source>
        <translation>附加采集副本未通过完整性验证：%1</translation>
    </message>
    <message>
        <source> Its previous copy could not be fully restored; check the destination and its .replaced-* backup files.</source>
        <translation>其先前的副本无法完全恢复；请检查目标位置及其 .replaced-* 备份文件。</translation>
    </message>
    <message>
        <source>An earlier sealing left something other than an archive at %1. It was left unchanged and nothing was packed again.</source>
        <translation>先前的封存在 %1 处留下了非归档的内容。该内容保持原样，未重新打包任何内容。</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, cannot be read completely. It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>先前封存的归档 %1 无法完整读取。该归档保持原样，未重新打包任何内容；其余源文件已保留。</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, does not match its hash list (%2). It was left unchanged and nothing was packed again; the remaining source files were kept.</source>
        <translation>先前封存的归档 %1 与其哈希列表（%2）不一致。该归档保持原样，未重新打包任何内容；其余源文件已保留。</translation>
    </message>
    <message>
        <source>The archive of an earlier sealing, %1, changed while it was checked. Nothing was packed again.</source>
        <translation>先前封存的归档 %1 在检查期间发生了变化。未重新打包任何内容。</translation>
    </message>
    <message>
        <source>This acquisition was sealed before (%1 exists), but its archive %2 is missing. Nothing was packed, so that the sealed record is not replaced by an incomplete one.</source>
        <translation>此采集之前已封存（%1 存在），但其归档 %2 缺失。未进行任何打包，以免已封存的记录被不完整的记录替换。</translation>
    </message>
    <message>
        <source>The record of an interrupted sealing, %1, cannot be read. Nothing was changed.</source>
        <translation>无法读取被中断封存的记录 %1。未做任何更改。</translation>
    </message>
    <message>
        <source>The acquisition already has a summary, %1, that does not record its archive %2. Nothing was changed.</source>
        <translation>该采集已有摘要 %1，但其中未记录其归档 %2。未做任何更改。</translation>
    </message>
    <message>
        <source>An interrupted sealing of this acquisition was sealing another archive than %1. Nothing was changed; see %2.</source>
        <translation>此采集被中断的封存正在封存 %1 以外的另一个归档。未做任何更改；请参阅 %2。</translation>
    </message>
</context>
<context>
    <name>AcquisitionDatabase</name>
    <message>
        <source>Corrupted</source>
        <translation>已损坏</translation>
    </message>
</context>
<context>
    <name>AcquisitionMeta</name>
    <message>
        <source>Video Recording was disabled</source>
        <translation>视频录制已禁用</translation>
    </message>
    <message>
        <source>Network traffic was disabled</source>
        <translation>网络流量记录已禁用</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>AcquisitionName</name>
    <message>
        <source>[bulk] %1</source>
        <extracomment>A batch acquisition&apos;s name: &quot;bulk&quot; marks an acquisition of a batch of addresses; %1 is the name it was given.</extracomment>
        <translation>[批量] %1</translation>
    </message>
</context>
<context>
    <name>BlockchainRecord</name>
    <message>
        <source>Blockchain Timestamp of Evidence is disabled for Mail acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>邮件采集的证据区块链时间戳已禁用。请参阅采集时间戳。</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disabled for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>批量采集的证据区块链时间戳已禁用。请参阅采集时间戳。</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Mail acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>邮件采集的证据区块链时间戳已禁用。请参阅采集时间戳。</translation>
    </message>
    <message>
        <source>Blockchain Timestamp of Evidence is disable for Bulk acquisitions. Refer to Acquisition Timestamp.</source>
        <translation>批量采集的证据区块链时间戳已禁用。请参阅采集时间戳。</translation>
    </message>
    <message>
        <source>Blockchain timestamp API did not respond within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>区块链时间戳 API 未在 %1 毫秒内响应</translation>
    </message>
    <message>
        <source>Blockchain timestamp API is unavailable: %1</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;).</extracomment>
        <translation>区块链时间戳 API 不可用：%1</translation>
    </message>
    <message>
        <source>Blockchain timestamp API returned an invalid or mismatched response</source>
        <translation>区块链时间戳 API 返回了无效或不匹配的响应</translation>
    </message>
    <message>
        <source>the service&apos;s answer was invalid or did not concern the request</source>
        <translation>服务的响应无效或与请求无关</translation>
    </message>
    <message>
        <source>its receipt could not be written</source>
        <translation>无法写入其回执</translation>
    </message>
    <message>
        <source>the receipt of an earlier submission could not be removed</source>
        <translation>无法删除先前提交的回执</translation>
    </message>
</context>
<context>
    <name>BrowserProcess</name>
    <message>
        <source>Unable to start the server: %1.</source>
        <translation>无法启动服务器：%1。</translation>
    </message>
</context>
<context>
    <name>CaptureFailure</name>
    <message>
        <source>tshark was ended by signal %1 and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number.</extracomment>
        <translation>tshark 被信号 %1 终止，且未写出任何错误消息</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1: %2</source>
        <extracomment>%1 is the signal&apos;s number, %2 tshark&apos;s own message.</extracomment>
        <translation>tshark 被信号 %1 终止：%2</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1 and wrote no error message</source>
        <extracomment>%1 is the exit code.</extracomment>
        <translation>tshark 以退出代码 %1 结束，且未写出任何错误消息</translation>
    </message>
    <message>
        <source>tshark ended with exit code %1: %2</source>
        <extracomment>%1 is the exit code, %2 tshark&apos;s own message.</extracomment>
        <translation>tshark 以退出代码 %1 结束：%2</translation>
    </message>
    <message>
        <source>The tshark program could not be started: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>无法启动 tshark 程序：%1</translation>
    </message>
    <message>
        <source>The tshark program must be set by its absolute path: %1</source>
        <extracomment>%1 is the configured program.</extracomment>
        <translation>必须用绝对路径设置 tshark 程序：%1</translation>
    </message>
    <message>
        <source>the capture file is empty</source>
        <translation>抓包文件为空</translation>
    </message>
    <message>
        <source>the capture ended as the case manager ended</source>
        <translation>案件管理器结束时抓包随之结束</translation>
    </message>
    <message>
        <source>the capture file is empty: %1</source>
        <extracomment>%1 is tshark&apos;s own message.</extracomment>
        <translation>抓包文件为空：%1</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2) and wrote no error message</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;).</extracomment>
        <translation>tshark 被信号 %1 (%2) 终止，且未写出任何错误消息</translation>
    </message>
    <message>
        <source>tshark was ended by signal %1 (%2): %3</source>
        <extracomment>%1 is the signal&apos;s number, %2 its name (&quot;SIGKILL&quot;), %3 tshark&apos;s own message.</extracomment>
        <translation>tshark 被信号 %1 (%2) 终止：%3</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>未结案</translation>
    </message>
</context>
<context>
    <name>CertificateRecord</name>
    <message>
        <source>TLS_CERTIFICATE_OBSERVATION</source>
        <translation>TLS 证书观察</translation>
    </message>
    <message>
        <source>PUBLIC</source>
        <translation>公钥</translation>
    </message>
    <message>
        <source>PRIVATE</source>
        <translation>私钥</translation>
    </message>
    <message>
        <source>OPAQUE</source>
        <translation>不透明</translation>
    </message>
</context>
<context>
    <name>Controller</name>
    <message>
        <source>Fractional seconds may contain at most three digits.</source>
        <translation>秒的小数部分最多只能有三位数字。</translation>
    </message>
    <message>
        <source>The selected local time does not exist because of a daylight-saving transition.</source>
        <translation>由于夏令时转换，所选本地时间不存在。</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>本地时间</translation>
    </message>
    <message>
        <source>Unix milliseconds</source>
        <translation>Unix 毫秒</translation>
    </message>
    <message>
        <source>Unix seconds</source>
        <translation>Unix 秒</translation>
    </message>
    <message>
        <source>Before daylight-saving transition</source>
        <translation>夏令时转换之前</translation>
    </message>
    <message>
        <source>After daylight-saving transition</source>
        <translation>夏令时转换之后</translation>
    </message>
    <message>
        <source>Enter a signed whole-number Unix timestamp.</source>
        <translation>请输入带符号的整数 Unix 时间戳。</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported range.</source>
        <translation>Unix 时间戳超出支持范围。</translation>
    </message>
    <message>
        <source>Unix timestamp is outside the supported date range.</source>
        <translation>Unix 时间戳超出支持的日期范围。</translation>
    </message>
    <message>
        <source>Enter a supported date/time value.</source>
        <translation>请输入受支持的日期/时间值。</translation>
    </message>
    <message>
        <source>Date/time is outside the supported range.</source>
        <translation>日期/时间超出支持范围。</translation>
    </message>
    <message>
        <source>Unsupported time conversion.</source>
        <translation>不受支持的时间转换。</translation>
    </message>
    <message>
        <source>Enter a date/time or Unix timestamp.</source>
        <translation>请输入日期/时间或 Unix 时间戳。</translation>
    </message>
</context>
<context>
    <name>CookieRecord</name>
    <message>
        <source>A second OVERWRITE removal arrived before an INSERTED replacement for the first one. The first removal is retained as an unpaired removal.</source>
        <translation>在第一次的“插入”替换到来之前，又来了第二次“覆盖”删除。第一次删除作为未配对的删除保留。</translation>
    </message>
    <message>
        <source>Best-effort update: the cookie signals showed an OVERWRITE removal of the previous cookie followed by the INSERTED replacement for the same cookie identity.</source>
        <translation>尽力推断的更新：Cookie 信号显示先前的 Cookie 被“覆盖”删除，随后同一 Cookie 标识出现了“插入”替换。</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause. The cookie identity was already present only because the snapshot reply overtook this live change; the change remains ADDED.</source>
        <translation>Cookie 信号报告了“插入”原因。该 Cookie 标识之所以已存在，只是因为快照应答先于这次实时变更到达；该变更仍为“已添加”。</translation>
    </message>
    <message>
        <source>The cookie signals reported the INSERTED cause for a new cookie identity.</source>
        <translation>Cookie 信号为一个新的 Cookie 标识报告了“插入”原因。</translation>
    </message>
    <message>
        <source>The cookie signals reported INSERTED_NO_CHANGE_OVERWRITE; the stored cookie did not change and is not classified as removed.</source>
        <translation>Cookie 信号报告了“覆盖时插入但无变化”；存储的 Cookie 没有变化，不归类为已删除。</translation>
    </message>
    <message>
        <source>The cookie signals reported a cookie removal classified as %1.</source>
        <extracomment>%1 is the removal&apos;s cause.</extracomment>
        <translation>Cookie 信号报告了一次归类为 %1 的 Cookie 删除。</translation>
    </message>
    <message>
        <source>An OVERWRITE removal had no INSERTED replacement before recorder finalization and was retained as an unpaired removal.</source>
        <translation>一次“覆盖”删除在记录器完成之前没有“插入”替换，已作为未配对的删除保留。</translation>
    </message>
    <message>
        <source>Cookie was present in the startup snapshot, but an overlapping live change for the same cookie identity was already observed. The snapshot item is retained without rolling back the live recorder state.</source>
        <translation>该 Cookie 存在于启动快照中，但同一 Cookie 标识的一次重叠实时变更已被观察到。快照条目予以保留，不回滚记录器的实时状态。</translation>
    </message>
    <message>
        <source>Cookie was returned by the completed startup snapshot.</source>
        <translation>该 Cookie 由已完成的启动快照返回。</translation>
    </message>
    <message>
        <source>The startup cookie snapshot callback reported failure; live change capture remains active.</source>
        <translation>启动 Cookie 快照回调报告失败；实时变更采集仍然有效。</translation>
    </message>
    <message>
        <source>The live listener is registered before snapshot retrieval, so there is no capture gap. Snapshot replies and live changes may overlap; overlapping snapshot rows never replace live state.</source>
        <translation>实时监听器在获取快照之前注册，因此采集没有间隙。快照应答与实时变更可能重叠；重叠的快照行绝不会替换实时状态。</translation>
    </message>
    <message>
        <source>INSERTED</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>EXPLICIT</source>
        <translation>显式</translation>
    </message>
    <message>
        <source>UNKNOWN_DELETION</source>
        <translation>未知删除</translation>
    </message>
    <message>
        <source>OVERWRITE</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>已过期</translation>
    </message>
    <message>
        <source>EVICTED</source>
        <translation>已逐出</translation>
    </message>
    <message>
        <source>EXPIRED_OVERWRITE</source>
        <translation>覆盖时过期</translation>
    </message>
    <message>
        <source>INSERTED_NO_CHANGE_OVERWRITE</source>
        <translation>覆盖时插入但无变化</translation>
    </message>
    <message>
        <source>chromium-canonical-cookie</source>
        <translation>Chromium 规范 Cookie</translation>
    </message>
    <message>
        <source>reduced-qt-qnetworkcookie</source>
        <translation>Qt 精简 Cookie (QNetworkCookie)</translation>
    </message>
    <message>
        <source>chromium-original-bytes</source>
        <translation>Chromium 原始字节</translation>
    </message>
    <message>
        <source>qt-string-reencoded-utf8</source>
        <translation>经 Qt 重新编码为 UTF-8</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-snapshot</source>
        <translation>Chromium Cookie 快照 (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-canonical-api</source>
        <translation>Chromium Cookie 接口 (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>QWebEngineCookieStore-public-api</source>
        <translation>Qt 公共 Cookie 接口 (QWebEngineCookieStore)</translation>
    </message>
    <message>
        <source>canonical-cookie-snapshot</source>
        <translation>Chromium Cookie 快照</translation>
    </message>
    <message>
        <source>exact-chromium-change-cause</source>
        <translation>Chromium 给出的确切变更原因</translation>
    </message>
    <message>
        <source>best-effort-qt-cookie-signals</source>
        <translation>依据 Qt Cookie 信号尽力推断</translation>
    </message>
</context>
<context>
    <name>CustodyEvent</name>
    <message>
        <source>Quorvex Version: %1</source>
        <translation>Quorvex 版本：%1</translation>
    </message>
    <message>
        <source>Device mirroring of %1 ended: the device sent no valid control message (%2)</source>
        <extracomment>%1 is the device&apos;s serial number, %2 the reason.</extracomment>
        <translation>设备 %1 的镜像已结束：设备未发送有效的控制消息 (%2)</translation>
    </message>
    <message>
        <source>Automatic cookie consent: %1; search timeout: 5 seconds; scope: acquisition domain</source>
        <extracomment>%1 is the chosen action (&quot;Accept all&quot;, &quot;Reject all&quot; or &quot;Disabled&quot;).</extracomment>
        <translation>自动 Cookie 同意：%1；搜索超时：5 秒；范围：采集域名</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>全部接受</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>全部拒绝</translation>
    </message>
    <message>
        <source>Recording Started</source>
        <translation>录制已开始</translation>
    </message>
    <message>
        <source>Recording Ended</source>
        <translation>录制已结束</translation>
    </message>
    <message>
        <source>Recording Start failed</source>
        <translation>录制启动失败</translation>
    </message>
    <message>
        <source>Device %1 connected</source>
        <extracomment>%1 is the device&apos;s serial number.</extracomment>
        <translation>设备 %1 已连接</translation>
    </message>
    <message>
        <source>Acquisition ID: %1</source>
        <translation>采集 ID：%1</translation>
    </message>
    <message>
        <source>Acquisition Name: %1</source>
        <translation>采集名称：%1</translation>
    </message>
    <message>
        <source>Acquisition Type: %1</source>
        <translation>采集类型：%1</translation>
    </message>
    <message>
        <source>Process: %1; Window title: %2</source>
        <extracomment>%1 is a program&apos;s name, %2 its window&apos;s title.</extracomment>
        <translation>进程：%1；窗口标题：%2</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920x1080&quot;).</extracomment>
        <translation>显示器：%1；分辨率：%2 px</translation>
    </message>
    <message>
        <source>TOR: %1</source>
        <translation>TOR：%1</translation>
    </message>
    <message>
        <source>Proxy: %1</source>
        <extracomment>%1 is &quot;Tor&quot;, &quot;I2P&quot;, the proxy&apos;s address or &quot;Disabled&quot;.</extracomment>
        <translation>代理：%1</translation>
    </message>
    <message>
        <source>Started At: %1</source>
        <translation>开始时间：%1</translation>
    </message>
    <message>
        <source>User Agent: %1</source>
        <translation>用户代理：%1</translation>
    </message>
    <message>
        <source>Content Language: %1</source>
        <translation>内容语言：%1</translation>
    </message>
    <message>
        <source>Secure download (manual downloads only): %1</source>
        <translation>安全下载（仅手动下载）：%1</translation>
    </message>
    <message>
        <source>Video Recording: %1</source>
        <translation>视频录制：%1</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP): %1</source>
        <translation>系统网络流量转储（PCAP）：%1</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR): %1</source>
        <translation>应用网络流量转储（HAR）：%1</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog): %1</source>
        <translation>Chromium 网络审计（NetLog）：%1</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp: %1</source>
        <translation>实时证据时间戳：%1</translation>
    </message>
    <message>
        <source>Save Each Evidence Report Online: %1</source>
        <translation>在线保存每份证据报告：%1</translation>
    </message>
    <message>
        <source>Automatic Tests: %1</source>
        <translation>自动测试：%1</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data: %1</source>
        <translation>获取 WHOIS 数据：%1</translation>
    </message>
    <message>
        <source>Save System Info %1</source>
        <translation>保存系统信息：%1</translation>
    </message>
    <message>
        <source>Save Certificates %1</source>
        <translation>保存证书：%1</translation>
    </message>
    <message>
        <source>TLS certificate timeline %1</source>
        <translation>TLS 证书时间线：%1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection %1</source>
        <translation>高级资源收集：%1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection %1</source>
        <translation>高级 Cookie 收集：%1</translation>
    </message>
    <message>
        <source>DNS Over HTTPS: %1</source>
        <extracomment>%1 is the mode (&quot;System&quot;, &quot;Secure With Fallback&quot; or &quot;Secure Only&quot;) and its servers, one a line.</extracomment>
        <translation>DNS over HTTPS：%1</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation>安全（可回退）</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>仅安全</translation>
    </message>
    <message>
        <source>Secure With Fallback
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>安全（可回退）
%1</translation>
    </message>
    <message>
        <source>Secure Only
%1</source>
        <extracomment>A secure DNS mode followed by its servers; %1 is the line break and the servers.</extracomment>
        <translation>仅安全
%1</translation>
    </message>
    <message>
        <source>Exit Country: %1: %2</source>
        <extracomment>%1 is the country, %2 the public IP address.</extracomment>
        <translation>出口国家/地区：%1：%2</translation>
    </message>
    <message>
        <source>User navigated to page</source>
        <translation>用户打开了页面</translation>
    </message>
    <message>
        <source>Browser Navigation Requested</source>
        <translation>浏览器请求了导航</translation>
    </message>
    <message>
        <source>Page load succeeded</source>
        <translation>页面加载成功</translation>
    </message>
    <message>
        <source>User agent changed</source>
        <translation>用户代理已更改</translation>
    </message>
    <message>
        <source>User agent changed (Split)</source>
        <translation>用户代理已更改（分屏）</translation>
    </message>
    <message>
        <source>Automatic cookie consent click; requested action: %1; rule: %2; control: %3</source>
        <extracomment>%1 is the requested action, %2 the rule, %3 the page&apos;s control.</extracomment>
        <translation>Cookie 同意自动点击；请求的操作：%1；规则：%2；控件：%3</translation>
    </message>
    <message>
        <source>Autoscroll options selected: Mode: %1; Scroll only: %2; Page shots: %3; Source code: %4; Expand comments/replies: %5; Download documents: %6; Scroll direction: %7; Close acquisition when done: %8</source>
        <extracomment>%1 is &quot;Element&quot; or &quot;Page&quot;; %2 to %6 and %8 are &quot;Yes&quot; or &quot;No&quot;; %7 is the direction.</extracomment>
        <translation>已选择自动滚动选项：模式：%1；仅滚动：%2；页面截图：%3；源代码：%4；展开评论/回复：%5；下载文档：%6；滚动方向：%7；完成后关闭采集：%8</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>元素</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Smart</source>
        <translation>智能</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <extracomment>A scroll direction of no known kind; %1 is its number.</extracomment>
        <translation>未知 (%1)</translation>
    </message>
    <message>
        <source>User pressed Screenshot</source>
        <translation>用户按下了“屏幕截图”</translation>
    </message>
    <message>
        <source>User pressed Manual Screenshot</source>
        <translation>用户按下了“手动屏幕截图”</translation>
    </message>
    <message>
        <source>User pressed Pageshot</source>
        <translation>用户按下了“页面截图”</translation>
    </message>
    <message>
        <source>User pressed Download</source>
        <translation>用户按下了“下载”</translation>
    </message>
    <message>
        <source>User pressed Page Auto-scroll</source>
        <translation>用户按下了“页面自动滚动”</translation>
    </message>
    <message>
        <source>User pressed Frame Auto-scroll</source>
        <translation>用户按下了“框架自动滚动”</translation>
    </message>
    <message>
        <source>User pressed Web Crawler</source>
        <translation>用户按下了“网页爬虫”</translation>
    </message>
    <message>
        <source>User pressed Go To URL</source>
        <translation>用户按下了“转到 URL”</translation>
    </message>
    <message>
        <source>User pressed Change UA</source>
        <translation>用户按下了“更改用户代理”</translation>
    </message>
    <message>
        <source>User pressed Back</source>
        <translation>用户按下了“后退”</translation>
    </message>
    <message>
        <source>User pressed Forward</source>
        <translation>用户按下了“前进”</translation>
    </message>
    <message>
        <source>User pressed Support %1</source>
        <extracomment>%1 is the support request&apos;s title.</extracomment>
        <translation>用户按下了“支持”：%1</translation>
    </message>
    <message>
        <source>User pressed Stop Acquisition</source>
        <translation>用户按下了“停止采集”</translation>
    </message>
    <message>
        <source>User pressed download video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>用户按下了“下载视频”</translation>
    </message>
    <message>
        <source>User pressed check video </source>
        <extracomment>Stored with a blank at its end.</extracomment>
        <translation>用户按下了“检查视频”</translation>
    </message>
    <message>
        <source>User pressed Search %1 - %2</source>
        <extracomment>%1 and %2 are the ends of the searched period.</extracomment>
        <translation>用户按下了“搜索”：%1 - %2</translation>
    </message>
    <message>
        <source>Autoscroll interrupted by the user</source>
        <translation>自动滚动被用户中断</translation>
    </message>
    <message>
        <source>Crawler interrupted by the user</source>
        <translation>爬虫被用户中断</translation>
    </message>
    <message>
        <source>Mail loading canceled by the user</source>
        <translation>邮件加载被用户取消</translation>
    </message>
    <message>
        <source>Mail download interrupted by the user</source>
        <translation>邮件下载被用户中断</translation>
    </message>
    <message>
        <source>User opened Web Archive</source>
        <translation>用户打开了网页归档</translation>
    </message>
    <message>
        <source>User opened Acquisition Information</source>
        <translation>用户打开了采集信息</translation>
    </message>
    <message>
        <source>User opened an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>用户打开了一个归档快照 | %1</translation>
    </message>
    <message>
        <source>User compared the current page with an archived snapshot | %1</source>
        <extracomment>%1 describes the snapshot.</extracomment>
        <translation>用户将当前页面与一个归档快照进行了比较 | %1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture UTC: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time, %4 the replay&apos;s address.</extracomment>
        <translation>提供方：%1 | 原始 URL：%2 | 快照 UTC：%3 | 回放 URL：%4</translation>
    </message>
    <message>
        <source>User searched %1 | %2</source>
        <extracomment>%1 is the web archive; %2 describes the search.</extracomment>
        <translation>用户在 %1 中搜索 | %2</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | From UTC: %3 | To UTC: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 and %4 the ends of the period.</extracomment>
        <translation>提供方：%1 | 原始 URL：%2 | 起始 UTC：%3 | 截止 UTC：%4</translation>
    </message>
    <message>
        <source>Crawl stopped: the page %1 could not be captured (%2)</source>
        <extracomment>%1 is the address of the page, %2 the reason.</extracomment>
        <translation>爬取已停止：无法捕获页面 %1 (%2)</translation>
    </message>
    <message>
        <source>Crawler skipped file download: %1</source>
        <extracomment>%1 is the file&apos;s address.</extracomment>
        <translation>爬虫跳过了文件下载：%1</translation>
    </message>
    <message>
        <source>Browser zoom reset to 100% before page capture</source>
        <translation>页面捕获前浏览器缩放已重置为 100%</translation>
    </message>
    <message>
        <source>ScreenShot taken (PNG)</source>
        <translation>已截取屏幕截图 (PNG)</translation>
    </message>
    <message>
        <source>PageShot taken (PNG)</source>
        <translation>已截取页面截图 (PNG)</translation>
    </message>
    <message>
        <source>Page source saved</source>
        <translation>页面源代码已保存</translation>
    </message>
    <message>
        <source>Page source saved as MHTML</source>
        <translation>页面源代码已保存为 MHTML</translation>
    </message>
    <message>
        <source>Page source saved as the served document</source>
        <translation>页面源代码已保存为服务器提供的文档</translation>
    </message>
    <message>
        <source>Evidence summary saved (JSON)</source>
        <translation>证据摘要已保存 (JSON)</translation>
    </message>
    <message>
        <source>Evidence cancelled - Error not enough Disk Space</source>
        <translation>证据已取消 - 错误：磁盘空间不足</translation>
    </message>
    <message>
        <source>Video downloaded</source>
        <translation>视频已下载</translation>
    </message>
    <message>
        <source>Video evidence failed: no video was downloaded.</source>
        <translation>视频证据失败：未下载任何视频。</translation>
    </message>
    <message>
        <source>Download as part of evidence</source>
        <translation>作为证据一部分的下载</translation>
    </message>
    <message>
        <source>File Download</source>
        <translation>文件下载</translation>
    </message>
    <message>
        <source>No page was shown with the download: it came in a new tab that showed none and was opened by no page still shown; the picture is of that tab</source>
        <translation>下载时没有显示页面：它出现在一个新标签页中，该标签页没有显示页面，也不是由任何仍在显示的页面打开的；图像为该标签页</translation>
    </message>
    <message>
        <source>Page archive and source not saved: the window of the download (%1) is not observed by the capture</source>
        <extracomment>%1 is the address of the download&apos;s window.</extracomment>
        <translation>页面归档和源代码未保存：采集未观察下载所在的窗口 (%1)</translation>
    </message>
    <message>
        <source>Mail downloaded</source>
        <translation>邮件已下载</translation>
    </message>
    <message>
        <source>Mail not acquired: Email Server ID: %1 Email Subject: %2 Reason: %3</source>
        <extracomment>%1 is the mail&apos;s number on the server, %2 its subject, %3 the reason.</extracomment>
        <translation>邮件未采集：服务器上的邮件 ID：%1 邮件主题：%2 原因：%3</translation>
    </message>
    <message>
        <source>Mail download ended: %1 of %2 marked mails not acquired</source>
        <extracomment>%1 of %2 marked mails.</extracomment>
        <translation>邮件下载已结束：%2 封已标记邮件中有 %1 封未采集</translation>
    </message>
    <message>
        <source>Evidence hash list saved</source>
        <translation>证据哈希列表已保存</translation>
    </message>
    <message>
        <source>Evidence archive saved</source>
        <translation>证据归档已保存</translation>
    </message>
    <message>
        <source>Local evidence report saved (PDF)</source>
        <translation>本地证据报告已保存 (PDF)</translation>
    </message>
    <message>
        <source>Local evidence report saved (JSON)</source>
        <translation>本地证据报告已保存 (JSON)</translation>
    </message>
    <message>
        <source>Evidence report saved (PDF)</source>
        <translation>证据报告已保存 (PDF)</translation>
    </message>
    <message>
        <source>Evidence report saved (JSON)</source>
        <translation>证据报告已保存 (JSON)</translation>
    </message>
    <message>
        <source>Evidence report missing (PDF): the report service could not make it: %1</source>
        <extracomment>%1 is the report service&apos;s reason.</extracomment>
        <translation>缺少证据报告 (PDF)：报告服务无法生成：%1</translation>
    </message>
    <message>
        <source>no report file</source>
        <translation>没有报告文件</translation>
    </message>
    <message>
        <source>Evidence archive summary saved (JSON)</source>
        <translation>证据归档摘要已保存 (JSON)</translation>
    </message>
    <message>
        <source>Evidence timestamped</source>
        <translation>证据已加盖时间戳</translation>
    </message>
    <message>
        <source>Evidence package saved</source>
        <translation>证据包已保存</translation>
    </message>
    <message>
        <source>WhoIs saved</source>
        <translation>WHOIS 已保存</translation>
    </message>
    <message>
        <source>Robots saved</source>
        <translation>Robots 已保存</translation>
    </message>
    <message>
        <source>SiteMap saved</source>
        <translation>站点地图已保存</translation>
    </message>
    <message>
        <source>Image Resource Saved</source>
        <translation>图像资源已保存</translation>
    </message>
    <message>
        <source>Social post metadata saved</source>
        <translation>社交帖子元数据已保存</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>%1 已保存</translation>
    </message>
    <message>
        <source>%1 summary saved (JSON)</source>
        <extracomment>%1 is a file&apos;s name.</extracomment>
        <translation>%1 的摘要已保存 (JSON)</translation>
    </message>
    <message>
        <source>Completed Scroll: The evidence collection concluded successfully after scrolling to the end of the page.</source>
        <translation>滚动完成：滚动到页面末尾后，证据收集成功结束。</translation>
    </message>
    <message>
        <source>JavaScript Unresponsive: The JavaScript execution became unresponsive, leading to termination.</source>
        <translation>JavaScript 无响应：JavaScript 执行失去响应，导致终止。</translation>
    </message>
    <message>
        <source>Renderer Crash: The rendering engine encountered an unexpected error and crashed.</source>
        <translation>渲染器崩溃：渲染引擎遇到意外错误并崩溃。</translation>
    </message>
    <message>
        <source>User Cancellation: The user manually stopped the evidence collection process.</source>
        <translation>用户取消：用户手动停止了证据收集过程。</translation>
    </message>
    <message>
        <source>Lack of space: Quorvex, to preserve the evidence, stopped the acquisition due to limited disk space available</source>
        <translation>空间不足：为保全证据，Quorvex 因可用磁盘空间有限而停止了采集</translation>
    </message>
    <message>
        <source>Capture stopped: the original page or selected content changed or could not be verified. Only previously captured data was preserved. [%1]</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>捕获已停止：原始页面或所选内容已更改或无法验证。仅保留了之前捕获的数据。[%1]</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process.</source>
        <translation>用户发起的终止：用户手动结束了采集过程。</translation>
    </message>
    <message>
        <source>Acquisition closed by user after a low disk space warning.</source>
        <translation>在磁盘空间不足警告后，用户关闭了采集。</translation>
    </message>
    <message>
        <source>Auto-Close Post-Acquisition: The system automatically closed the session after completing the acquisition.</source>
        <translation>采集后自动关闭：完成采集后，系统自动关闭了会话。</translation>
    </message>
    <message>
        <source>Device screen recording failed: %1 could not be written completely</source>
        <extracomment>%1 is the device&apos;s file.</extracomment>
        <translation>设备屏幕录制失败：无法完整写入 %1</translation>
    </message>
    <message>
        <source>The acquisition was closed while %1 response(s) were still loading: each is recorded as cut by the close, with the bytes received until then</source>
        <extracomment>%1 is a number of responses, or &quot;an unknown number of&quot;.</extracomment>
        <translation>采集关闭时仍有 %1 个响应在加载：每个响应都记录为被关闭截断，并包含截至那时收到的字节</translation>
    </message>
    <message>
        <source>an unknown number of</source>
        <translation>未知数量的</translation>
    </message>
    <message>
        <source>Application network acquisition finalized (HAR 1.2): %1 entries</source>
        <extracomment>%1 is the number of entries.</extracomment>
        <translation>应用网络流量转储已完成 (HAR 1.2)：%1 个条目</translation>
    </message>
    <message>
        <source>Application network acquisition (HAR) finalization failed: %1</source>
        <extracomment>%1 is the reason.</extracomment>
        <translation>应用网络流量转储（HAR）完成失败：%1</translation>
    </message>
    <message>
        <source>Browser cookie database finalized (SQLite)</source>
        <translation>浏览器 Cookie 数据库已完成 (SQLite)</translation>
    </message>
    <message>
        <source>Browser cookie %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>浏览器 Cookie %1 完成失败：%2</translation>
    </message>
    <message>
        <source>Browser TLS certificate database finalized (SQLite)</source>
        <translation>浏览器 TLS 证书数据库已完成 (SQLite)</translation>
    </message>
    <message>
        <source>Browser TLS certificate %1 finalization failed: %2</source>
        <extracomment>%1 is &quot;database (SQLite)&quot;, %2 the reason.</extracomment>
        <translation>浏览器 TLS 证书 %1 完成失败：%2</translation>
    </message>
    <message>
        <source>database (SQLite)</source>
        <translation>数据库 (SQLite)</translation>
    </message>
    <message>
        <source>finalized output file is missing</source>
        <translation>缺少已完成的输出文件</translation>
    </message>
    <message>
        <source>Session Closed</source>
        <translation>会话已关闭</translation>
    </message>
    <message>
        <source>Traffic store stopped writing at %1: %2. Request and response bodies from then on are not stored.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>流量存储于 %1 停止写入：%2。此后的请求和响应正文不会被存储。</translation>
    </message>
    <message>
        <source>Tab not captured from %1 (%2): %3. Its requests and responses are not in the HAR.</source>
        <extracomment>%1 is the time, %2 the tab&apos;s address, %3 the reason.</extracomment>
        <translation>标签页自 %1 起未被捕获 (%2)：%3。其请求和响应不在 HAR 中。</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark reported at %1 that it captures; the network traffic dump holds no traffic from before that time.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>PCAP 警告：tshark 于 %1 报告正在抓包；网络流量转储不包含该时间之前的流量。</translation>
    </message>
    <message>
        <source>PCAP Warning: tshark did not report within %1 ms that it captures; the browser session started at %2 without waiting longer, so the network traffic dump may lack the first requests of the session.</source>
        <extracomment>%1 is a number of milliseconds, %2 the time.</extracomment>
        <translation>PCAP 警告：tshark 未在 %1 ms 内报告正在抓包；浏览器会话于 %2 开始，未再等待，因此网络流量转储可能缺少会话的最初请求。</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2 The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>PCAP 错误：系统网络流量抓包提前结束，时间为 %1：%2 网络流量转储仅包含截至那时的流量。</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2</source>
        <extracomment>%1 is the time, %2 the reason with its full stop.</extracomment>
        <translation>PCAP 错误：系统网络流量未被捕获；抓包于 %1 失败：%2</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic capture ended early, at %1: %2. The network traffic dump holds only the traffic until then.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>PCAP 错误：系统网络流量抓包提前结束，时间为 %1：%2。网络流量转储仅包含截至那时的流量。</translation>
    </message>
    <message>
        <source>PCAP Error: the system network traffic was not captured; the capture failed at %1: %2.</source>
        <extracomment>%1 is the time, %2 the reason.</extracomment>
        <translation>PCAP 错误：系统网络流量未被捕获；抓包于 %1 失败：%2。</translation>
    </message>
    <message>
        <source>Welcome %1!</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>欢迎，%1！</translation>
    </message>
    <message>
        <source>Investigator: %1</source>
        <extracomment>%1 is the investigator&apos;s first name and surname.</extracomment>
        <translation>调查员：%1</translation>
    </message>
    <message>
        <source>Page load refused for its certificate: %1</source>
        <extracomment>%1 is the engine&apos;s error (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202)&quot;).</extracomment>
        <translation>因证书而拒绝加载页面：%1</translation>
    </message>
    <message>
        <source>Page load failed: %1</source>
        <extracomment>%1 is the engine&apos;s error, or &quot;HTTP status 404&quot;.</extracomment>
        <translation>页面加载失败：%1</translation>
    </message>
    <message>
        <source>HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>HTTP 状态 %1</translation>
    </message>
    <message>
        <source>Tab opened by a link; opener: %1</source>
        <translation>由链接打开的标签页；打开者：%1</translation>
    </message>
    <message>
        <source>Tab opened by the page&apos;s script; opener: %1</source>
        <translation>由页面脚本打开的标签页；打开者：%1</translation>
    </message>
    <message>
        <source>Tab opened by the page, by a link or its script; opener: %1</source>
        <translation>由页面通过链接或其脚本打开的标签页；打开者：%1</translation>
    </message>
    <message>
        <source>Tab opened by the user from a link&apos;s menu; opener: %1</source>
        <translation>用户从链接菜单打开的标签页；打开者：%1</translation>
    </message>
    <message>
        <source>Tab opened by the user</source>
        <translation>用户打开的标签页</translation>
    </message>
    <message>
        <source>Tab closed by itself: it only carried a download; opener: %1</source>
        <translation>标签页自行关闭：它只承载了一次下载；打开者：%1</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>Stands for the opener of a tab that no page opened.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>Save System Info: %1</source>
        <translation>保存系统信息：%1</translation>
    </message>
    <message>
        <source>Save Certificates: %1</source>
        <translation>保存证书：%1</translation>
    </message>
    <message>
        <source>TLS certificate timeline: %1</source>
        <translation>TLS 证书时间线：%1</translation>
    </message>
    <message>
        <source>Advanced Resources Collection: %1</source>
        <translation>高级资源收集：%1</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection: %1</source>
        <translation>高级 Cookie 收集：%1</translation>
    </message>
    <message>
        <source>System network traffic dump finalized (PCAPNG): %1</source>
        <extracomment>%1 is the packet capture&apos;s file name.</extracomment>
        <translation>系统网络流量转储已完成 (PCAPNG)：%1</translation>
    </message>
    <message>
        <source>Session video recording finalized: %1</source>
        <extracomment>%1 is the video file&apos;s name.</extracomment>
        <translation>会话视频录制已完成：%1</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>未保存 Robots：该站点没有此文件（%1）</translation>
    </message>
    <message>
        <source>Robots file not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>未保存 Robots：%1</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>未保存站点地图：该站点没有站点地图（%1）</translation>
    </message>
    <message>
        <source>SiteMap not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>未保存站点地图：%1</translation>
    </message>
    <message>
        <source>the site did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>站点未在 %1 毫秒内响应</translation>
    </message>
    <message>
        <source>network error %1</source>
        <extracomment>%1 is Qt&apos;s name of the network error (&quot;ConnectionRefusedError&quot;).</extracomment>
        <translation>网络错误 %1</translation>
    </message>
    <message>
        <source>the page&apos;s address names no web site</source>
        <translation>该页面的地址未指向任何网站</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1</source>
        <translation>视频录制时没有声音：%1</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online: %1</source>
        <translation>在线保存每份证据报告：%1</translation>
    </message>
    <message>
        <source>WhoIs saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>WHOIS 已保存（于 %1 应答）</translation>
    </message>
    <message>
        <source>Robots saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>Robots 已保存（于 %1 应答）</translation>
    </message>
    <message>
        <source>SiteMap saved (answered at %1)</source>
        <extracomment>%1 is the time of the answer.</extracomment>
        <translation>站点地图已保存（于 %1 应答）</translation>
    </message>
    <message>
        <source>Robots file not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>未保存 Robots：该站点没有此文件（%1，于 %2 应答）</translation>
    </message>
    <message>
        <source>SiteMap not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>未保存站点地图：该站点没有站点地图（%1，于 %2 应答）</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1, answered at %2)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;), %2 its time.</extracomment>
        <translation>未保存 Robots：该站点没有此文件（%1，于 %2 应答）</translation>
    </message>
    <message>
        <source>Robots not saved: the site has none (%1)</source>
        <extracomment>%1 is the site&apos;s answer (&quot;HTTP status 404&quot;).</extracomment>
        <translation>未保存 Robots：该站点没有此文件（%1）</translation>
    </message>
    <message>
        <source>Robots not saved: %1</source>
        <extracomment>%1 is why: &quot;HTTP status 503&quot;, no answer in time, a network error.</extracomment>
        <translation>未保存 Robots：%1</translation>
    </message>
    <message>
        <source>Provider: %1 | Original URL: %2 | Capture: %3 | Replay URL: %4</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the capture&apos;s time with its zone, %4 the replay&apos;s address.</extracomment>
        <translation>提供方：%1 | 原始 URL：%2 | 快照：%3 | 回放 URL：%4</translation>
    </message>
    <message>
        <source>Session end incomplete: the browser did not finish ending the session within %1 seconds of the request to end it; what it had not written by then is missing</source>
        <extracomment>%1 is a number of seconds.</extracomment>
        <translation>会话结束不完整：浏览器在收到结束会话的请求后 %1 秒内未能结束会话；此前尚未写入的内容缺失</translation>
    </message>
    <message>
        <source>Termination from Outside: The acquisition process was ended from outside; cause: %1.</source>
        <extracomment>%1 is what ended it: a signal&apos;s name (SIGTERM, SIGHUP, SIGINT) or &quot;another program destroyed the acquisition window&quot;.</extracomment>
        <translation>外部终止：采集过程被从外部终止；原因：%1。</translation>
    </message>
    <message>
        <source>another program destroyed the acquisition window</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>另一个程序销毁了采集窗口</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of evidence %2 could not be saved: %3</source>
        <extracomment>%1 is what was captured (&quot;screenshot&quot;, &quot;page shot (right side)&quot;), %2 the evidence&apos;s id, %3 the system&apos;s reason with its full stop.</extracomment>
        <translation>捕获错误：无法保存证据 %2 的%1：%3</translation>
    </message>
    <message>
        <source>screenshot</source>
        <translation>屏幕截图</translation>
    </message>
    <message>
        <source>region shot</source>
        <translation>区域截图</translation>
    </message>
    <message>
        <source>page shot</source>
        <translation>页面截图</translation>
    </message>
    <message>
        <source>page source</source>
        <translation>页面源代码</translation>
    </message>
    <message>
        <source>autoscroll capture</source>
        <translation>自动滚动捕获</translation>
    </message>
    <message>
        <source>video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>downloaded file</source>
        <translation>已下载的文件</translation>
    </message>
    <message>
        <source>%1 (left side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>%1（左侧）</translation>
    </message>
    <message>
        <source>%1 (right side)</source>
        <extracomment>%1 is what was captured (&quot;page shot&quot;). The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>%1（右侧）</translation>
    </message>
    <message>
        <source>Auto-Close After Failed Capture: The system automatically closed the session; the acquisition is incomplete, as a capture could not be saved.</source>
        <translation>捕获失败后自动关闭：系统自动关闭了会话；由于有一次捕获无法保存，采集不完整。</translation>
    </message>
    <message>
        <source>the chain of custody could not record %1</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>保管链无法记录 %1</translation>
    </message>
    <message>
        <source>the file %1 is missing or empty</source>
        <extracomment>%1 is a file&apos;s path.</extracomment>
        <translation>文件 %1 缺失或为空</translation>
    </message>
    <message>
        <source>the page archive could not be written</source>
        <translation>无法写入页面存档</translation>
    </message>
    <message>
        <source>the case manager ended</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;.</extracomment>
        <translation>案件管理器已结束</translation>
    </message>
    <message>
        <source>Case Manager Ended: the case manager ended at %1, while the acquisition ran; what was captured is kept, and the case manager seals the acquisition as interrupted at its next start.</source>
        <extracomment>%1 is the time.</extracomment>
        <translation>案件管理器已结束：案件管理器于 %1 在采集进行时结束；已捕获的内容会保留，案件管理器将在下次启动时将该采集封存为中断的采集。</translation>
    </message>
    <message>
        <source>Interrupted Acquisition: the case manager ended before it sealed the acquisition: %1. The acquisition was sealed as interrupted when the case manager started again, at %2.</source>
        <extracomment>%1 is why (one of the three texts that follow), %2 the time of the sealing.</extracomment>
        <translation>中断的采集：案件管理器在封存采集之前结束：%1。案件管理器再次启动时，于 %2 将该采集封存为中断的采集。</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser ended the session in order</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>它在浏览器运行时结束，浏览器已按顺序结束会话</translation>
    </message>
    <message>
        <source>it ended while the browser ran, and the browser did not end the session in order: what it had not written by then is missing</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>它在浏览器运行时结束，浏览器未按顺序结束会话：此前尚未写入的内容缺失</translation>
    </message>
    <message>
        <source>it ended after the browser had ended the session, while it sealed the acquisition</source>
        <extracomment>Stands for %1 of &quot;Interrupted Acquisition: ...&quot;.</extracomment>
        <translation>它在浏览器结束会话之后、封存采集期间结束</translation>
    </message>
    <message>
        <source>Evidence File Removed: this file of evidence %1 was removed, because the evidence could not be completed: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why the evidence was not completed, with its full stop.</extracomment>
        <translation>证据文件已移除：证据 %1 的此文件已被移除，因为该证据无法完成：%2</translation>
    </message>
    <message>
        <source>Logged in to %1 %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 the server&apos;s address and port (&quot;127.0.0.1:993&quot;).</extracomment>
        <translation>已登录 %1 %2</translation>
    </message>
    <message>
        <source>Mail login to %1 refused: %2 The server answered: %3</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 why the server refused the login, %3 the server&apos;s answer as sent.</extracomment>
        <translation>邮件登录 %1 被拒绝：%2 服务器的回答：%3</translation>
    </message>
    <message>
        <source>Mail connection to %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>与 %1 的邮件连接失败：%2</translation>
    </message>
    <message>
        <source>Mail search on %1 failed: %2</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the reason.</extracomment>
        <translation>在 %1 上搜索邮件失败：%2</translation>
    </message>
    <message>
        <source>Dump Images: %1</source>
        <translation>转储图片：%1</translation>
    </message>
    <message>
        <source>Download Video: %1</source>
        <translation>下载视频：%1</translation>
    </message>
    <message>
        <source>downloaded file %1 (%2)</source>
        <extracomment>%1 is the file&apos;s name as the page offered it, %2 the address it came from.</extracomment>
        <translation>已下载的文件 %1（%2）</translation>
    </message>
    <message>
        <source>Browser TLS key log finalized: %1</source>
        <extracomment>%1 is the file name of the browser&apos;s TLS key log (the keys that decrypt the captured traffic).</extracomment>
        <translation>浏览器 TLS 密钥日志已完成：%1</translation>
    </message>
    <message>
        <source>Chromium NetLog finalized (JSON): %1</source>
        <extracomment>%1 is the file name of the browser engine&apos;s network log.</extracomment>
        <translation>Chromium NetLog 已完成 (JSON)：%1</translation>
    </message>
    <message>
        <source>Video recorded without sound: %1.</source>
        <extracomment>%1 is why (a text of RecordingSoundText).</extracomment>
        <translation>视频录制时没有声音：%1。</translation>
    </message>
    <message>
        <source>%1 of the engine&apos;s error page for %2: the page did not load: %3</source>
        <extracomment>%1 is what was taken (&quot;ScreenShot taken (PNG)&quot;, &quot;PageShot taken (PNG)&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>%2 的浏览器引擎错误页面的%1：页面未加载：%3</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 why the connection ended.</extracomment>
        <translation>从 %1 下载邮件提前结束，%3 封已标记邮件中有 %2 封未采集：%4</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: the server refused the login: %4 The server answered: %5</source>
        <translation>从 %1 下载邮件提前结束，%3 封已标记邮件中有 %2 封未采集：服务器拒绝了登录：%4 服务器的回答：%5</translation>
    </message>
    <message>
        <source>The download was stopped before it.</source>
        <translation>下载在此邮件之前已停止。</translation>
    </message>
    <message>
        <source>The download ended early.</source>
        <translation>下载提前结束。</translation>
    </message>
    <message>
        <source>User pressed Search End Date: %1 - Start Date: %2</source>
        <extracomment>%1 is the end of the searched period, %2 its start.</extracomment>
        <translation>用户按下了“搜索”：结束日期：%1 - 开始日期：%2</translation>
    </message>
    <message>
        <source>Capture Error: the %1 of %2 could not be taken: the page did not load: %3</source>
        <extracomment>%1 is what would have been captured (&quot;screenshot&quot;, &quot;page shot&quot;), %2 the page&apos;s address, %3 the engine&apos;s reason with its full stop (&quot;net::ERR_CERT_AUTHORITY_INVALID (-202).&quot;).</extracomment>
        <translation>捕获错误：无法拍摄 %2 的%1：页面未加载：%3</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine sent a request for the file again by itself; the download was given up, and the answer to that request is not part of the evidence.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason (its own words).</extracomment>
        <translation>再次请求下载：%1 的传输结束（%2）后，网页引擎自行再次请求了该文件；下载已放弃，该请求的应答不属于证据。</translation>
    </message>
    <message>
        <source>the case manager was asked to end: %1</source>
        <extracomment>Stands for %1 of &quot;Termination from Outside: ...; cause: %1.&quot;. %1 is what asked the case manager to end: a signal&apos;s name (SIGINT, SIGTERM, SIGHUP) or &quot;its main window was closed&quot;.</extracomment>
        <translation>案件管理器被要求结束：%1</translation>
    </message>
    <message>
        <source>its main window was closed</source>
        <extracomment>Stands for %1 of &quot;the case manager was asked to end: %1&quot;.</extracomment>
        <translation>其主窗口已关闭</translation>
    </message>
    <message>
        <source>the acquisition window was closed</source>
        <extracomment>What ended a session whose window the person closed (the window manager&apos;s close, Alt+F4): the cause of the session&apos;s end and of a download it cut off.</extracomment>
        <translation>采集窗口已关闭</translation>
    </message>
    <message>
        <source>Video recorded without a picture: the recording ended before its first frame was taken.</source>
        <translation>视频录制时没有画面：录制在拍下第一帧之前就已结束。</translation>
    </message>
    <message>
        <source>User-Initiated Termination: The user manually ended the acquisition process; cause: %1.</source>
        <extracomment>%1 is how the person ended it: &quot;the acquisition window was closed&quot;.</extracomment>
        <translation>用户发起的终止：用户手动结束了采集过程；原因：%1。</translation>
    </message>
    <message>
        <source>Capture Error: the video of evidence %1 could not be downloaded: %2</source>
        <extracomment>%1 is the evidence&apos;s id, %2 why, with its full stop (&quot;yt-dlp: Unable to download webpage: HTTP Error 404: Not Found.&quot;).</extracomment>
        <translation>捕获错误：无法下载证据 %1 的视频：%2</translation>
    </message>
    <message>
        <source>Mail download from %1 ended early, %2 of %3 marked mails not acquired: %4 The server answered: %5</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 of %3 marked mails, %4 the sentence of why the server refused the login, %5 the server&apos;s answer as sent.</extracomment>
        <translation>从 %1 下载邮件提前结束，%3 封已标记邮件中有 %2 封未采集：%4 服务器的回答：%5</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>%2 从 %1 下载邮件，采集了此前下载未采集的 %4 封邮件中的 %3 封；仍有 %5 封未采集</translation>
    </message>
    <message>
        <source>Download Requested Again: after the transfer of the %1 ended (%2), the web engine began a request for the file again by itself; %3, so whether that request reached the server is not known; the download was given up.</source>
        <extracomment>%1 is what was downloaded (&quot;downloaded file cut.bin (https://…)&quot;), %2 the web engine&apos;s reason for the end of the transfer (its own words), %3 what became of the request (&quot;it failed before any answer came (…)&quot;, &quot;it was stopped before any answer came&quot;).</extracomment>
        <translation>再次请求下载：%1 的传输结束（%2）后，网页引擎自行发起了对该文件的新请求；%3，因此不知道该请求是否到达了服务器；下载已放弃。</translation>
    </message>
    <message>
        <source>it failed before any answer came (%1)</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>在收到任何应答之前失败（%1）</translation>
    </message>
    <message>
        <source>it was stopped before any answer came</source>
        <translation>在收到任何应答之前被停止</translation>
    </message>
    <message>
        <source>Monitor: %1; Resolution: %2 px; Region: %3 x %4 px, its top-left corner at %5, %6 px</source>
        <extracomment>%1 is the monitor&apos;s name, %2 its resolution (&quot;1920 x 1080&quot;); %3 and %4 are the recorded region&apos;s width and height, %5 and %6 the place of its top-left corner, in pixels from the monitor&apos;s top-left corner.</extracomment>
        <translation>显示器：%1；分辨率：%2 px；区域：%3 x %4 px，其左上角位于 %5, %6 px</translation>
    </message>
    <message>
        <source>Web archive search answered | Provider: %1 | Original URL: %2 | Captures listed: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the number of captures listed.</extracomment>
        <translation>网页存档搜索已获回应 | 提供方：%1 | 原始 URL：%2 | 列出的快照：%3</translation>
    </message>
    <message>
        <source>Web archive search failed | Provider: %1 | Original URL: %2 | Reason: %3</source>
        <extracomment>%1 is the web archive, %2 the address, %3 the reason.</extracomment>
        <translation>网页存档搜索失败 | 提供方：%1 | 原始 URL：%2 | 原因：%3</translation>
    </message>
    <message>
        <source>Crawler</source>
        <translation>爬虫</translation>
    </message>
    <message>
        <source>Multipage Sites Crawler</source>
        <translation>多页网站爬虫</translation>
    </message>
    <message>
        <source>Multipage Products Sites Crawler</source>
        <translation>多页商品网站爬虫</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; links of the same site to visit: %3</source>
        <extracomment>%1 is the crawl&apos;s mode (&quot;Crawler&quot;), %2 the start page, %3 the number of the start page&apos;s links of the same site that the crawl is to visit.</extracomment>
        <translation>网页爬取已开始：模式：%1；起始页面：%2；待访问的同站点链接：%3</translation>
    </message>
    <message>
        <source>Web crawl started: mode: %1; start page: %2; next-page element: class &quot;%3&quot;, text &quot;%4&quot;</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the start page, %3 the class list and %4 the text of the page&apos;s element that leads to the next page.</extracomment>
        <translation>网页爬取已开始：模式：%1；起始页面：%2；下一页元素：类“%3”，文本“%4”</translation>
    </message>
    <message>
        <source>Web crawl page %1 (%2) captured as evidence %3</source>
        <extracomment>%1 is the page&apos;s number in the crawl, %2 the crawl&apos;s mode, %3 the evidence&apos;s id.</extracomment>
        <translation>网页爬取的第 %1 页（%2）已捕获为证据 %3</translation>
    </message>
    <message>
        <source>Web crawl ended: mode: %1; pages captured: %2; %3</source>
        <extracomment>%1 is the crawl&apos;s mode, %2 the number of pages it captured, %3 how it ended (one of the texts that follow).</extracomment>
        <translation>网页爬取已结束：模式：%1；已捕获页面：%2；%3</translation>
    </message>
    <message>
        <source>no page was left to visit.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>已没有待访问的页面。</translation>
    </message>
    <message>
        <source>no further page was found.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>未找到更多页面。</translation>
    </message>
    <message>
        <source>it ended early: the page %1 did not load within %2 seconds; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 a number of seconds.</extracomment>
        <translation>提前结束：页面 %1 未在 %2 秒内加载；其后的页面未被访问。</translation>
    </message>
    <message>
        <source>it was stopped by the user; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>已被用户停止；其后的页面未被访问。</translation>
    </message>
    <message>
        <source>it ended early: the page %1 could not be captured (%2); the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;. %1 is the page&apos;s address, %2 the reason.</extracomment>
        <translation>提前结束：无法捕获页面 %1 (%2)；其后的页面未被访问。</translation>
    </message>
    <message>
        <source>it ended early: the session ended; the pages after it were not visited.</source>
        <extracomment>Stands for %3 of &quot;Web crawl ended: ...&quot;.</extracomment>
        <translation>提前结束：会话已结束；其后的页面未被访问。</translation>
    </message>
    <message>
        <source>Page source saved: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>页面源代码已保存：其文件包含 %1 的浏览器引擎错误页面：页面未加载：%2</translation>
    </message>
    <message>
        <source>Page source saved as MHTML: its file holds the engine&apos;s error page for %1: the page did not load: %2</source>
        <extracomment>%1 is the page&apos;s address, %2 the engine&apos;s reason with its full stop.</extracomment>
        <translation>页面源代码已保存为 MHTML：其文件包含 %1 的浏览器引擎错误页面：页面未加载：%2</translation>
    </message>
    <message>
        <source>Recorded Window Closed: the recorded window (process: %1; window title: %2) was closed at %3; its close ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded window&apos;s program, %2 its title, %3 the time.</extracomment>
        <translation>录制的窗口已关闭：录制的窗口（进程：%1；窗口标题：%2）于 %3 关闭；其关闭结束了录制和采集。</translation>
    </message>
    <message>
        <source>Recorded Screen Gone: the recorded monitor %1 could no longer be recorded at %2; this ended the recording and the acquisition.</source>
        <extracomment>%1 is the recorded monitor&apos;s name, %2 the time.</extracomment>
        <translation>录制的屏幕已不可用：录制的显示器 %1 于 %2 起无法继续录制；这结束了录制和采集。</translation>
    </message>
    <message>
        <source>Web crawl not started: %1</source>
        <extracomment>%1 is why (one of the texts that follow).</extracomment>
        <translation>网页爬取未开始：%1</translation>
    </message>
    <message>
        <source>the crawler options were cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>爬虫选项已被取消。</translation>
    </message>
    <message>
        <source>the crawler options could not be opened.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>无法打开爬虫选项。</translation>
    </message>
    <message>
        <source>the evidence comment was cancelled.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>证据备注已被取消。</translation>
    </message>
    <message>
        <source>no page was open.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>没有打开的页面。</translation>
    </message>
    <message>
        <source>another capture began meanwhile.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>在此期间另一项捕获已开始。</translation>
    </message>
    <message>
        <source>no element with a class to click was found under the mouse pointer.</source>
        <extracomment>Stands for %1 of &quot;Web crawl not started: ...&quot;.</extracomment>
        <translation>鼠标指针下未找到带有类名的可点击元素。</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded.</source>
        <translation>邮件下载完成之前会话已结束。</translation>
    </message>
    <message>
        <source>The session ended before the mail was downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>邮件下载完成之前会话已结束；原因：%1。</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded.</source>
        <translation>邮件下载完成之前会话已结束。</translation>
    </message>
    <message>
        <source>The session ended before the mails were downloaded; cause: %1.</source>
        <extracomment>%1 is what ended the session, in the words listed for &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>邮件下载完成之前会话已结束；原因：%1。</translation>
    </message>
    <message>
        <source>Mail download from %1 at %2 acquired %3 of the %4 mails that earlier downloads had not acquired; %5 still not acquired.</source>
        <extracomment>%1 is the protocol and the server&apos;s address (&quot;IMAP 127.0.0.1:993&quot;), %2 the moment of the download&apos;s end, %3 of the %4 mails, %5 the number of those still not acquired.</extracomment>
        <translation>%2 从 %1 下载邮件，采集了此前下载未采集的 %4 封邮件中的 %3 封；仍有 %5 封未采集。</translation>
    </message>
</context>
<context>
    <name>CustodyEventType</name>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Enviromental</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>异常</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>哈希值</translation>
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
            <numerusform>%n 字节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EvidenceType</name>
    <message>
        <source>UA</source>
        <translation>用户代理</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>屏幕截图</translation>
    </message>
    <message>
        <source>Regionshot</source>
        <translation>区域截图</translation>
    </message>
    <message>
        <source>Pageshot</source>
        <translation>页面截图</translation>
    </message>
    <message>
        <source>PageSource</source>
        <translation>页面源代码</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>哈希值</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>归档</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>FileDownload</source>
        <translation>文件下载</translation>
    </message>
    <message>
        <source>AutoScrollPageSource</source>
        <translation>自动滚动页面源代码</translation>
    </message>
    <message>
        <source>AutoScrollPageshot</source>
        <translation>自动滚动页面截图</translation>
    </message>
    <message>
        <source>AutoScrollPageSourcePageshot</source>
        <translation>自动滚动页面源代码和截图</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSource</source>
        <translation>自动滚动元素源代码</translation>
    </message>
    <message>
        <source>DivAutoScrollPageshot</source>
        <translation>自动滚动元素截图</translation>
    </message>
    <message>
        <source>DivAutoScrollPageSourcePageshot</source>
        <translation>自动滚动元素源代码和截图</translation>
    </message>
    <message>
        <source>WhoIs</source>
        <translation>WHOIS 查询</translation>
    </message>
    <message>
        <source>Robots</source>
        <translation>robots.txt 文件</translation>
    </message>
    <message>
        <source>Sitemap</source>
        <translation>站点地图</translation>
    </message>
    <message>
        <source>FileDownloadAsPartOfEvidence</source>
        <translation>作为证据一部分的文件下载</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>电子邮件</translation>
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
        <translation>文本</translation>
    </message>
    <message>
        <source>RegexHTML</source>
        <translation>正则 HTML</translation>
    </message>
    <message>
        <source>RegexText</source>
        <translation>正则文本</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>元数据</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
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
        <translation>文本</translation>
    </message>
    <message>
        <source>RegexHTML</source>
        <translation>正则 HTML</translation>
    </message>
    <message>
        <source>RegexText</source>
        <translation>正则文本</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>元数据</translation>
    </message>
</context>
<context>
    <name>JsonArea</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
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
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>JsonReader</name>
    <message>
        <source>unterminated object</source>
        <translation>对象未结束</translation>
    </message>
    <message>
        <source>missing name separator</source>
        <translation>缺少名称分隔符</translation>
    </message>
    <message>
        <source>unterminated array</source>
        <translation>数组未结束</translation>
    </message>
    <message>
        <source>missing value separator</source>
        <translation>缺少值分隔符</translation>
    </message>
    <message>
        <source>illegal value</source>
        <translation>非法值</translation>
    </message>
    <message>
        <source>invalid termination by number</source>
        <translation>以数字结尾无效</translation>
    </message>
    <message>
        <source>illegal number</source>
        <translation>非法数字</translation>
    </message>
    <message>
        <source>invalid escape sequence</source>
        <translation>无效的转义序列</translation>
    </message>
    <message>
        <source>invalid UTF8 string</source>
        <translation>无效的 UTF-8 字符串</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>字符串未结束</translation>
    </message>
    <message>
        <source>object is missing after a comma</source>
        <translation>逗号后缺少对象</translation>
    </message>
    <message>
        <source>too deeply nested document</source>
        <translation>文档嵌套过深</translation>
    </message>
    <message>
        <source>too large document</source>
        <translation>文档过大</translation>
    </message>
    <message>
        <source>garbage at the end of the document</source>
        <translation>文档末尾有多余内容</translation>
    </message>
</context>
<context>
    <name>MailFailure</name>
    <message>
        <source>The secure connection could not be made: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>无法建立安全连接：%1。</translation>
    </message>
    <message>
        <source>The connection to the server failed: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>与服务器的连接失败：%1。</translation>
    </message>
    <message>
        <source>The command could not be sent: %1.</source>
        <extracomment>%1 is the reason, a text of its own.</extracomment>
        <translation>无法发送命令：%1。</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>服务器未及时应答。</translation>
    </message>
    <message>
        <source>The server&apos;s answer is too long.</source>
        <translation>服务器的应答过长。</translation>
    </message>
    <message>
        <source>The server or port is not valid.</source>
        <translation>服务器或端口无效。</translation>
    </message>
    <message>
        <source>The server, user name or password holds a line break.</source>
        <translation>服务器、用户名或密码中含有换行符。</translation>
    </message>
    <message>
        <source>The server did not open the session; it answered: %1</source>
        <extracomment>%1 is the server&apos;s first line as sent.</extracomment>
        <translation>服务器未打开会话；其回答：%1</translation>
    </message>
    <message>
        <source>the server refused the connection</source>
        <translation>服务器拒绝了连接</translation>
    </message>
    <message>
        <source>the server&apos;s name was not found</source>
        <translation>找不到服务器的名称</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>服务器关闭了连接</translation>
    </message>
    <message>
        <source>no answer came in time</source>
        <translation>未及时收到应答</translation>
    </message>
    <message>
        <source>the network cannot be reached</source>
        <translation>无法访问网络</translation>
    </message>
    <message>
        <source>the TLS handshake failed</source>
        <translation>TLS 握手失败</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>系统未给出原因</translation>
    </message>
    <message>
        <source>the server sent no certificate</source>
        <translation>服务器未发送证书</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is self-signed and not trusted</source>
        <translation>服务器的证书为自签名且不受信任</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not issued by a trusted authority</source>
        <translation>服务器的证书并非由受信任的机构颁发</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has expired</source>
        <translation>服务器的证书已过期</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is not valid yet</source>
        <translation>服务器的证书尚未生效</translation>
    </message>
    <message>
        <source>the server&apos;s certificate has been revoked</source>
        <translation>服务器的证书已被吊销</translation>
    </message>
    <message>
        <source>the server&apos;s certificate is issued for another name than %1</source>
        <extracomment>%1 is the server&apos;s name as the account names it.</extracomment>
        <translation>服务器的证书颁发给了 %1 以外的名称</translation>
    </message>
    <message>
        <source>the server&apos;s certificate was refused: %1</source>
        <extracomment>%1 is the TLS library&apos;s own words.</extracomment>
        <translation>服务器的证书被拒绝：%1</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <extracomment>%1 is the command (&quot;IMAP LIST&quot;, &quot;POP3 UIDL&quot;), %2 the server&apos;s answer as sent.</extracomment>
        <translation>%1 被拒绝：%2</translation>
    </message>
    <message>
        <source>%1 message download failed: %2</source>
        <extracomment>%1 is the protocol (&quot;IMAP&quot;, &quot;POP3&quot;), %2 why the server gave no mail.</extracomment>
        <translation>通过 %1 下载邮件失败：%2</translation>
    </message>
    <message>
        <source>IMAP mailbox selection failed during download: %1</source>
        <extracomment>%1 is why the server did not open the folder.</extracomment>
        <translation>下载期间选择 IMAP 邮箱失败：%1</translation>
    </message>
    <message>
        <source>The folder was replaced on the server since the listing (UIDVALIDITY %1, now %2)</source>
        <extracomment>%1 is the folder&apos;s UIDVALIDITY at the listing, %2 the one it has now.</extracomment>
        <translation>自列出以来服务器上的文件夹已被替换（UIDVALIDITY %1，现为 %2）</translation>
    </message>
    <message>
        <source>The mail is no longer on the server</source>
        <translation>该邮件已不在服务器上</translation>
    </message>
    <message>
        <source>The server names more than one mail by the id %1</source>
        <extracomment>%1 is the mail&apos;s id on the server.</extracomment>
        <translation>服务器以 ID %1 指代多封邮件</translation>
    </message>
    <message>
        <source>The server gave an empty mail</source>
        <translation>服务器给出了一封空邮件</translation>
    </message>
    <message>
        <source>The mail file could not be written</source>
        <translation>无法写入邮件文件</translation>
    </message>
    <message>
        <source>The evidence could not be registered</source>
        <translation>无法登记证据</translation>
    </message>
    <message>
        <source>The folder name holds a line break</source>
        <translation>文件夹名称含有换行符</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>The session with the server was stopped before its answer came.</source>
        <translation>服务器的应答到达之前，与其的会话已被停止。</translation>
    </message>
</context>
<context>
    <name>MailRefusal</name>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>服务器拒绝了用户名或密码。</translation>
    </message>
    <message>
        <source>The server accepted the user name and password but does not let this user open the mailbox.</source>
        <translation>服务器接受了用户名和密码，但不允许此用户打开邮箱。</translation>
    </message>
    <message>
        <source>The server refused the login: the account&apos;s password has expired.</source>
        <translation>服务器拒绝了登录：账户的密码已过期。</translation>
    </message>
    <message>
        <source>The server refused the login: the account is locked or disabled by its administrator.</source>
        <translation>服务器拒绝了登录：账户已被其管理员锁定或停用。</translation>
    </message>
    <message>
        <source>The server cannot open the account at present.</source>
        <translation>服务器目前无法打开该账户。</translation>
    </message>
    <message>
        <source>The mailbox is locked by another session.</source>
        <translation>邮箱已被另一个会话锁定。</translation>
    </message>
    <message>
        <source>The server allows no new login yet: the last one was too recent.</source>
        <translation>服务器暂不允许新的登录：上次登录时间太近。</translation>
    </message>
    <message>
        <source>The server refuses the login over this connection.</source>
        <translation>服务器拒绝通过此连接登录。</translation>
    </message>
    <message>
        <source>The server cannot open the mailbox: it is disabled or has a lasting fault.</source>
        <translation>服务器无法打开邮箱：邮箱已停用或存在持久故障。</translation>
    </message>
    <message>
        <source>The server refused the login.</source>
        <translation>服务器拒绝了登录。</translation>
    </message>
    <message>
        <source>%1 The server answered: %2</source>
        <extracomment>%1 is the sentence of why the login failed, %2 the server&apos;s answer as sent.</extracomment>
        <translation>%1 服务器的回答：%2</translation>
    </message>
</context>
<context>
    <name>NetworkFailure</name>
    <message>
        <source>the server closed the connection before it answered</source>
        <translation>服务器在响应前关闭了连接</translation>
    </message>
    <message>
        <source>the server&apos;s address could not be found</source>
        <translation>找不到服务器的地址</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>服务器未及时响应</translation>
    </message>
    <message>
        <source>the server did not answer within %1 ms</source>
        <extracomment>%1 is a number of milliseconds.</extracomment>
        <translation>服务器未在 %1 毫秒内响应</translation>
    </message>
    <message>
        <source>the request was cancelled</source>
        <translation>请求已取消</translation>
    </message>
    <message>
        <source>the secure connection to the server could not be established</source>
        <translation>无法与服务器建立安全连接</translation>
    </message>
    <message>
        <source>the network is not available</source>
        <translation>网络不可用</translation>
    </message>
    <message>
        <source>the proxy could not carry the request</source>
        <translation>代理无法转发该请求</translation>
    </message>
    <message>
        <source>the server redirected the request too often or to an insecure address</source>
        <translation>服务器重定向请求的次数过多或重定向到了不安全的地址</translation>
    </message>
    <message>
        <source>the server answered with HTTP status %1</source>
        <extracomment>%1 is the HTTP status code.</extracomment>
        <translation>服务器以 HTTP 状态 %1 响应</translation>
    </message>
    <message>
        <source>the request failed (%1)</source>
        <extracomment>%1 is the network layer&apos;s name of an error that has no words of its own (&quot;UnknownNetworkError&quot;).</extracomment>
        <translation>请求失败（%1）</translation>
    </message>
    <message>
        <source>the answer is not a PDF document</source>
        <translation>响应不是 PDF 文档</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>ACQUIRING...</source>
        <translation>正在获取...</translation>
    </message>
    <message>
        <source>Not reachable</source>
        <translation>无法访问</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>RRLive</name>
    <message>
        <source>request/response</source>
        <translation>请求/响应</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>已拦截</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>NOTIFICATION</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>You have new alerts!</source>
        <translation>您有新的警报！</translation>
    </message>
</context>
<context>
    <name>RecordingSound</name>
    <message>
        <source>no sound recording program was found (parec, parecord, pacat, pw-record or pw-cat)</source>
        <translation>未找到任何录音程序（parec、parecord、pacat、pw-record 或 pw-cat）</translation>
    </message>
    <message>
        <source>no sound server (PulseAudio or PipeWire) gave a source to record</source>
        <translation>没有任何声音服务器（PulseAudio 或 PipeWire）提供可录制的音源</translation>
    </message>
    <message>
        <source>the recorded window&apos;s sound could not be routed to the recording</source>
        <translation>无法将所录制窗口的声音导入录制</translation>
    </message>
    <message>
        <source>the PipeWire recording program cannot hand over raw sound</source>
        <translation>PipeWire 录音程序无法提供原始声音</translation>
    </message>
    <message>
        <source>the sound recording program did not start</source>
        <translation>录音程序未能启动</translation>
    </message>
    <message>
        <source>the sound could not be encoded</source>
        <translation>无法对声音进行编码</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Packaging warning: %1 %2: %3 (%4)</source>
        <translation>打包警告：%1 %2：%3（%4）</translation>
    </message>
    <message>
        <source>Acquisition Report</source>
        <translation>采集报告</translation>
    </message>
    <message>
        <source>ACQUISITION OPTIONS</source>
        <translation>采集选项</translation>
    </message>
    <message>
        <source>PARENTS DETAILS</source>
        <translation>上级详情</translation>
    </message>
    <message>
        <source>Parent Case ID:</source>
        <translation>上级案件 ID：</translation>
    </message>
    <message>
        <source>ACQUISITION SUMMARY</source>
        <translation>采集摘要</translation>
    </message>
    <message>
        <source>Acquisition ID:</source>
        <translation>采集 ID：</translation>
    </message>
    <message>
        <source>Acquisition Name:</source>
        <translation>采集名称：</translation>
    </message>
    <message>
        <source>Acquisition Type:</source>
        <translation>采集类型：</translation>
    </message>
    <message>
        <source>Acquisition Comment:</source>
        <translation>采集备注：</translation>
    </message>
    <message>
        <source>Email server:</source>
        <translation>电子邮件服务器：</translation>
    </message>
    <message>
        <source>Mailbox Account:</source>
        <translation>邮箱账户：</translation>
    </message>
    <message>
        <source>Creation Time (selected time zone):</source>
        <translation>创建时间（所选时区）：</translation>
    </message>
    <message>
        <source>Closure Time (selected time zone):</source>
        <translation>结束时间（所选时区）：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Operator Name:</source>
        <translation>操作员姓名：</translation>
    </message>
    <message>
        <source>Quorvex Version:</source>
        <translation>Quorvex 版本：</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>采集包详情与哈希值</translation>
    </message>
    <message>
        <source>Available acquisition data has been included in an archive (.zip file), saved and hashed with the following specifications</source>
        <translation>可用的采集数据已打包为归档（.zip 文件），按以下规格保存并计算哈希值</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>File Size (Bytes):</source>
        <translation>文件大小（字节）：</translation>
    </message>
    <message>
        <source>Creation Date (selected time zone):</source>
        <translation>创建日期（所选时区）：</translation>
    </message>
    <message>
        <source>MD5_128 Hash:</source>
        <translation>MD5_128 哈希值：</translation>
    </message>
    <message>
        <source>SHA2_256 Hash:</source>
        <translation>SHA2_256 哈希值：</translation>
    </message>
    <message>
        <source>SHA3_256 Hash:</source>
        <translation>SHA3_256 哈希值：</translation>
    </message>
    <message>
        <source>Video Recording:</source>
        <translation>视频录制：</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online:</source>
        <translation>在线保存每份证据报告：</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp:</source>
        <translation>实时证据时间戳：</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP):</source>
        <translation>系统网络流量转储（PCAP）：</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR):</source>
        <translation>应用网络流量转储（HAR）：</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog):</source>
        <translation>Chromium 网络审计（NetLog）：</translation>
    </message>
    <message>
        <source>Automatic Tests:</source>
        <translation>自动测试：</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data:</source>
        <translation>获取 WHOIS 数据：</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>安全下载：</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent:</source>
        <translation>自动 Cookie 同意：</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>全部接受</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>全部拒绝</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>用户代理：</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>TOR：</translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation>安全优先（可回退）</translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation>仅安全</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>DNS over HTTPS：</translation>
    </message>
    <message>
        <source>ACQUISITION NETWORK ENVIRONMENT:</source>
        <translation>采集网络环境：</translation>
    </message>
    <message>
        <source>Public IP:</source>
        <translation>公网 IP：</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>出口国家：</translation>
    </message>
    <message>
        <source>Proxy IP Used:</source>
        <translation>使用的代理 IP：</translation>
    </message>
    <message>
        <source>PCAP SHA2_256 Hash:</source>
        <translation>PCAP SHA2_256 哈希值：</translation>
    </message>
    <message>
        <source>TShark Version:</source>
        <translation>TShark 版本：</translation>
    </message>
    <message>
        <source>TShark SHA2_256 Hash:</source>
        <translation>TShark SHA2_256 哈希值：</translation>
    </message>
    <message>
        <source>In order to be able to decrypt in the future the SSL traffic contained inside the PCAP, the below SSL keys have been saved from the web browser profile.</source>
        <translation>为便于将来解密 PCAP 中包含的 SSL 流量，已从网页浏览器配置文件中保存以下 SSL 密钥。</translation>
    </message>
    <message>
        <source>SSL/TLS Keys File:</source>
        <translation>SSL/TLS 密钥文件：</translation>
    </message>
    <message>
        <source>SSL/TLS Folder:</source>
        <translation>SSL/TLS 文件夹：</translation>
    </message>
    <message>
        <source>SSL/TLS SHA2_256 Hash:</source>
        <translation>SSL/TLS SHA2_256 哈希值：</translation>
    </message>
    <message>
        <source>Available HTTP(S) traffic observed by the Quorvex browser was saved in HTTP Archive (HAR) format with the following specifications. This is a best-effort application-level artifact, not a packet capture</source>
        <translation>Quorvex 浏览器观察到的可用 HTTP(S) 流量已按以下规格以 HTTP Archive（HAR）格式保存。这是尽力而为的应用层工件，而非数据包捕获</translation>
    </message>
    <message>
        <source>HAR Filename:</source>
        <translation>HAR 文件名：</translation>
    </message>
    <message>
        <source>HAR File Size (Bytes):</source>
        <translation>HAR 文件大小（字节）：</translation>
    </message>
    <message>
        <source>HAR SHA2_256 Hash:</source>
        <translation>HAR SHA2_256 哈希值：</translation>
    </message>
    <message>
        <source>NetLog Filename:</source>
        <translation>NetLog 文件名：</translation>
    </message>
    <message>
        <source>NetLog File Size (Bytes):</source>
        <translation>NetLog 文件大小（字节）：</translation>
    </message>
    <message>
        <source>NetLog SHA2_256 Hash:</source>
        <translation>NetLog SHA2_256 哈希值：</translation>
    </message>
    <message>
        <source>Capture Mode:</source>
        <translation>捕获模式：</translation>
    </message>
    <message>
        <source>The browser terminated abnormally; NetLog may be incomplete</source>
        <translation>浏览器异常终止；NetLog 可能不完整</translation>
    </message>
    <message>
        <source>Chromium NetLog was enabled, but the artifact was not created or could not be read</source>
        <translation>Chromium NetLog 已启用，但该工件未创建或无法读取</translation>
    </message>
    <message>
        <source>Chromium NetLog capture was disabled</source>
        <translation>Chromium NetLog 捕获已禁用</translation>
    </message>
    <message>
        <source>ACQUISITION SESSION VIDEO RECORDING:</source>
        <translation>采集会话视频录制：</translation>
    </message>
    <message>
        <source>Video recording was disabled for this acquisition</source>
        <translation>此采集的视频录制已禁用</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>文件夹：</translation>
    </message>
    <message>
        <source>Video Logs:</source>
        <translation>视频日志：</translation>
    </message>
    <message>
        <source>LIST OF EVIDENCE PART OF THIS ACQUISITION SESSION:</source>
        <translation>本次采集会话包含的证据列表：</translation>
    </message>
    <message>
        <source>N.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Evidence Type</source>
        <translation>证据类型</translation>
    </message>
    <message>
        <source>Evidence Package Filename</source>
        <translation>证据包文件名</translation>
    </message>
    <message>
        <source>Integrity Hash (SHA2_256)</source>
        <translation>完整性哈希值（SHA2_256）</translation>
    </message>
    <message>
        <source>No evidence was collected during this acquisition.</source>
        <translation>本次采集期间未收集任何证据。</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>设备 ID：</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
    <message>
        <source>UA:</source>
        <translation>UA：</translation>
    </message>
    <message>
        <source>Title Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>左侧标题：</translation>
    </message>
    <message>
        <source>URL Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>左侧 URL：</translation>
    </message>
    <message>
        <source>UA Left:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right side, as the investigator saw it.</extracomment>
        <translation>左侧 UA：</translation>
    </message>
    <message>
        <source>Title Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>右侧标题：</translation>
    </message>
    <message>
        <source>URL Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>右侧 URL：</translation>
    </message>
    <message>
        <source>UA Right:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left side, as the investigator saw it.</extracomment>
        <translation>右侧 UA：</translation>
    </message>
    <message>
        <source>Evidence preview is unavailable.</source>
        <translation>证据预览不可用。</translation>
    </message>
    <message>
        <source>Download File Name</source>
        <translation>下载文件名</translation>
    </message>
    <message>
        <source>Video file information is unavailable.</source>
        <translation>视频文件信息不可用。</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Video file name:</source>
        <translation>视频文件名：</translation>
    </message>
    <message>
        <source>Downloaded file name:</source>
        <translation>下载的文件名：</translation>
    </message>
    <message>
        <source>Video title:</source>
        <translation>视频标题：</translation>
    </message>
    <message>
        <source>Video URL:</source>
        <translation>视频 URL：</translation>
    </message>
    <message>
        <source>Video file hash (SHA2_256):</source>
        <translation>视频文件哈希值（SHA2_256）：</translation>
    </message>
    <message>
        <source>Downloaded file hash (SHA2_256):</source>
        <translation>下载文件的哈希值（SHA2_256）：</translation>
    </message>
    <message>
        <source>Evidence %1 (continued)</source>
        <translation>证据 %1（续）</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>User Agent</source>
        <translation>用户代理</translation>
    </message>
    <message>
        <source>Evidence Report</source>
        <translation>证据报告</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>设备 ID</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Parent Case ID</source>
        <translation>上级案件 ID</translation>
    </message>
    <message>
        <source>Parent Acquisition ID</source>
        <translation>上级采集 ID</translation>
    </message>
    <message>
        <source>Evidence ID</source>
        <translation>证据 ID</translation>
    </message>
    <message>
        <source>Evidence Owner</source>
        <translation>证据所有者</translation>
    </message>
    <message>
        <source>Investigator Name</source>
        <translation>调查员姓名</translation>
    </message>
    <message>
        <source>Timestamp
(display time zone)</source>
        <translation>时间戳
（显示时区）</translation>
    </message>
    <message>
        <source>Display Time Zone</source>
        <translation>显示时区</translation>
    </message>
    <message>
        <source>Quorvex Version</source>
        <translation>Quorvex 版本</translation>
    </message>
    <message>
        <source>Kalvent Version</source>
        <translation>Kalvent 版本</translation>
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
        <source>EVIDENCE SUMMARY</source>
        <translation>证据摘要</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>证据详情</translation>
    </message>
    <message>
        <source>EVIDENCE PREVIEW</source>
        <translation>证据预览</translation>
    </message>
    <message>
        <source>Original File Name</source>
        <translation>原始文件名</translation>
    </message>
    <message>
        <source>Secure Archive Name</source>
        <translation>安全归档名称</translation>
    </message>
    <message>
        <source>Archive Password</source>
        <translation>归档密码</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>SHA2_256 Hash</source>
        <translation>SHA2_256 哈希值</translation>
    </message>
    <message>
        <source>SECURED FILE DOWNLOAD INFORMATION</source>
        <translation>安全文件下载信息</translation>
    </message>
    <message>
        <source>FILE DOWNLOAD INFORMATION</source>
        <translation>文件下载信息</translation>
    </message>
    <message>
        <source>Video Title</source>
        <translation>视频标题</translation>
    </message>
    <message>
        <source>Original Video URL</source>
        <translation>原始视频 URL</translation>
    </message>
    <message>
        <source>Video File Name</source>
        <translation>视频文件名</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>VIDEO DETAILS</source>
        <translation>视频详情</translation>
    </message>
    <message>
        <source>Video URL</source>
        <translation>视频 URL</translation>
    </message>
    <message>
        <source>ASSOCIATED DOWNLOADS</source>
        <translation>关联下载</translation>
    </message>
    <message>
        <source>EVIDENCE PACKAGE DETAILS &amp; HASH VALUES</source>
        <translation>证据包详情与哈希值</translation>
    </message>
    <message>
        <source>File Size (Bytes)</source>
        <translation>文件大小（字节）</translation>
    </message>
    <message>
        <source>Creation Date
(display time zone)</source>
        <translation>创建日期
（显示时区）</translation>
    </message>
    <message>
        <source>MD5_128 Hash</source>
        <translation>MD5_128 哈希值</translation>
    </message>
    <message>
        <source>SHA3_256 Hash</source>
        <translation>SHA3_256 哈希值</translation>
    </message>
    <message>
        <source>The entire evidence content has been included into an archive (.zip file), saved and hashed as below:</source>
        <translation>全部证据内容已打包为归档（.zip 文件），按如下方式保存并计算哈希值：</translation>
    </message>
    <message>
        <source>SOCIAL PROFILE METADATA</source>
        <translation>社交资料元数据</translation>
    </message>
    <message>
        <source>SOCIAL POST METADATA</source>
        <translation>社交帖子元数据</translation>
    </message>
    <message>
        <source> - LEFT BROWSER</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation> - 左侧浏览器</translation>
    </message>
    <message>
        <source> - RIGHT BROWSER</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation> - 右侧浏览器</translation>
    </message>
    <message>
        <source> (from URL)</source>
        <translation>（来自 URL）</translation>
    </message>
    <message>
        <source>Conflict: </source>
        <translation>冲突：</translation>
    </message>
    <message>
        <source>Unresolved: </source>
        <translation>未解决：</translation>
    </message>
    <message>
        <source> | %1 further candidates; see metadata artifact</source>
        <translation> | 另有 %1 个候选项；请参阅元数据工件</translation>
    </message>
    <message>
        <source>, %1 fractional digits</source>
        <translation>，%1 位小数</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>Document URL</source>
        <translation>文档 URL</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>目标 URL</translation>
    </message>
    <message>
        <source>Publication raw value</source>
        <translation>发布时间原始值</translation>
    </message>
    <message>
        <source>Profile detail</source>
        <translation>资料详情</translation>
    </message>
    <message>
        <source>Reaction</source>
        <translation>互动反应</translation>
    </message>
    <message>
        <source>Profile details omitted</source>
        <translation>已省略资料详情</translation>
    </message>
    <message>
        <source>Reaction items omitted</source>
        <translation>已省略互动反应项</translation>
    </message>
    <message>
        <source>Profile detail observations omitted</source>
        <translation>已省略资料详情观察记录</translation>
    </message>
    <message>
        <source>Reaction observations omitted</source>
        <translation>已省略互动反应观察记录</translation>
    </message>
    <message>
        <source>Rule version</source>
        <translation>规则版本</translation>
    </message>
    <message>
        <source>Observed at UTC</source>
        <translation>观察时间（UTC）</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>发件人</translation>
    </message>
    <message>
        <source>Email Subject</source>
        <translation>邮件主题</translation>
    </message>
    <message>
        <source>The traffic store stopped writing at %1 (%2): the request and response bodies observed from then on were not stored, and the HAR entries from then on hold none</source>
        <translation>流量存储于 %1 停止写入（%2）：此后观察到的请求和响应正文未被保存，此后的 HAR 条目也不含正文</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>代理：</translation>
    </message>
    <message numerus="yes">
        <source>When the acquisition was closed, %n response(s) were still loading: the HAR holds each as cut by the close, incomplete, with the reason and the bytes received until then</source>
        <translation>
            <numerusform>关闭采集时仍有 %n 个响应正在加载：HAR 将每个响应记录为因关闭而截断、不完整，并附有原因和截至当时收到的字节</numerusform>
        </translation>
    </message>
    <message>
        <source>When the acquisition was closed, responses were still loading whose number the page did not tell in time: the HAR holds each it saw as cut by the close, incomplete, with the reason</source>
        <translation>关闭采集时仍有响应正在加载，页面未及时告知其数量：HAR 将所见的每个响应记录为因关闭而截断、不完整，并附有原因</translation>
    </message>
    <message>
        <source>The traffic of these tabs was not captured, and the HAR holds none of their requests and responses: %1</source>
        <translation>这些标签页的流量未被捕获，HAR 中没有它们的任何请求和响应：%1</translation>
    </message>
    <message>
        <source>The evidence contains a screenshot taken by the user using %1 Browser</source>
        <translation>该证据包含用户使用 %1 浏览器截取的屏幕截图</translation>
    </message>
    <message>
        <source>The evidence contains one or more screenshots that represent the entire loaded content inside the %1 Browser Tab.</source>
        <translation>该证据包含一张或多张屏幕截图，呈现 %1 浏览器标签页中加载的全部内容。</translation>
    </message>
    <message>
        <source>The evidence contains the source code extracted from the page loaded inside the %1 Browser Tab.</source>
        <translation>该证据包含从 %1 浏览器标签页中加载的页面提取的源代码。</translation>
    </message>
    <message>
        <source>The evidence contains a file downloaded by the user using %1 Browser</source>
        <translation>该证据包含用户使用 %1 浏览器下载的文件</translation>
    </message>
    <message>
        <source>The evidence contains a region defined by user %1 Browser</source>
        <translation>该证据包含用户在 %1 浏览器中划定的区域</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>已隐去</translation>
    </message>
    <message>
        <source>Save System Info:</source>
        <translation>保存系统信息：</translation>
    </message>
    <message>
        <source>Save Certificates:</source>
        <translation>保存证书：</translation>
    </message>
    <message>
        <source>Advanced Resources Collection:</source>
        <translation>高级资源收集：</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection:</source>
        <translation>高级 Cookie 收集：</translation>
    </message>
    <message>
        <source>Content Language:</source>
        <translation>内容语言：</translation>
    </message>
    <message>
        <source>PCAP Filename:</source>
        <translation>PCAP 文件名：</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was enabled, but the artifact was not created or could not be read</source>
        <translation>应用网络流量转储（HAR）已启用，但该工件未创建或无法读取</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) was disabled</source>
        <translation>应用网络流量转储（HAR）已禁用</translation>
    </message>
    <message>
        <source>No SSL keys have been saved from the web browser profile.</source>
        <translation>未从网页浏览器配置文件中保存任何 SSL 密钥。</translation>
    </message>
    <message>
        <source>The Network PCAP File holds no traffic to decrypt; the below SSL keys, which the web browser logged during the session, have been saved from the web browser profile.</source>
        <translation>网络 PCAP 文件不含可供解密的流量；以下 SSL 密钥由网页浏览器在会话期间记录，已从网页浏览器配置文件中保存。</translation>
    </message>
    <message>
        <source>PCAP File Size (Bytes):</source>
        <translation>PCAP 文件大小（字节）：</translation>
    </message>
    <message>
        <source>The web browser logged no SSL keys during the session: the below file, saved from the web browser profile, is empty.</source>
        <translation>网页浏览器在会话期间未记录任何 SSL 密钥：以下文件已从网页浏览器配置文件中保存，为空文件。</translation>
    </message>
    <message>
        <source>Creation Time:</source>
        <translation>创建时间：</translation>
    </message>
    <message>
        <source>Closure Time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Creation Date:</source>
        <translation>创建日期：</translation>
    </message>
    <message>
        <source>Network traffic for this acquisition was disabled.</source>
        <translation>此采集的网络流量记录已禁用。</translation>
    </message>
    <message>
        <source>The network traffic of the entire acquisition session has been saved and the resulting Network PCAP File was saved with the following specifications.</source>
        <translation>整个采集会话的网络流量已保存，生成的网络 PCAP 文件按以下规格保存。</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the Network PCAP File holds no traffic.</source>
        <translation>采集会话的网络流量未被捕获：网络 PCAP 文件不含任何流量。</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured.</source>
        <translation>采集会话的网络流量未被捕获。</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2), and the Network PCAP File holds no traffic.</source>
        <translation>采集会话的网络流量未被捕获：捕获于 %1 失败（%2），网络 PCAP 文件不含任何流量。</translation>
    </message>
    <message>
        <source>The network traffic of the acquisition session was not captured: the capture failed at %1 (%2).</source>
        <translation>采集会话的网络流量未被捕获：捕获于 %1 失败（%2）。</translation>
    </message>
    <message>
        <source>The network traffic capture of the acquisition session ended early, at %1 (%2): the resulting Network PCAP File holds only the traffic until then and was saved with the following specifications.</source>
        <translation>采集会话的网络流量捕获提前结束，于 %1（%2）：生成的网络 PCAP 文件仅包含此前的流量，并按以下规格保存。</translation>
    </message>
    <message>
        <source>The Network PCAP File was not created or could not be read.</source>
        <translation>网络 PCAP 文件未创建或无法读取。</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Creation Date</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>%1 (%2 over TLS)</source>
        <extracomment>%1 is the server&apos;s address and port, %2 the protocol (&quot;IMAP&quot;, &quot;POP3&quot;).</extracomment>
        <translation>%1（基于 TLS 的 %2）</translation>
    </message>
    <message>
        <source>ACQUISITION WARNINGS</source>
        <translation>采集警告</translation>
    </message>
    <message>
        <source>These warnings and failures were noted during the acquisition, each with its reason:</source>
        <translation>采集期间记录了以下警告和失败，每项均附原因：</translation>
    </message>
    <message>
        <source>Dump Images:</source>
        <translation>转储图片：</translation>
    </message>
    <message>
        <source>Download Video:</source>
        <translation>下载视频：</translation>
    </message>
    <message>
        <source>The video recording of the acquisition session lasts %1 of the session&apos;s %2. The resulting Video File was saved with the following specifications</source>
        <translation>采集会话的视频录制时长为 %1，会话时长为 %2。生成的视频文件按以下规格保存</translation>
    </message>
    <message>
        <source>Video recording was enabled for this acquisition, but no length of its video was recorded</source>
        <translation>此采集已启用视频录制，但未记录其视频时长</translation>
    </message>
    <message>
        <source>Title Left Browser</source>
        <extracomment>The page title of the main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>左侧浏览器标题</translation>
    </message>
    <message>
        <source>URL Left Browser</source>
        <translation>左侧浏览器 URL</translation>
    </message>
    <message>
        <source>User Agent
Left Browser</source>
        <extracomment>The user agent of the main view of the split window (see &quot;Title Left Browser&quot;).</extracomment>
        <translation>用户代理
左侧浏览器</translation>
    </message>
    <message>
        <source>Title Right Browser</source>
        <extracomment>The page title of the split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>右侧浏览器标题</translation>
    </message>
    <message>
        <source>URL Right Browser</source>
        <translation>右侧浏览器 URL</translation>
    </message>
    <message>
        <source>User Agent
Right Browser</source>
        <extracomment>The user agent of the split view (see &quot;Title Right Browser&quot;).</extracomment>
        <translation>用户代理
右侧浏览器</translation>
    </message>
    <message>
        <source>Device ID Left Browser</source>
        <extracomment>The address of the main view of the split window (see &quot;Title Left Browser&quot;); of a device, its identifier.</extracomment>
        <translation>左侧浏览器设备 ID</translation>
    </message>
    <message>
        <source>Device ID Right Browser</source>
        <extracomment>The address of the split view (see &quot;Title Right Browser&quot;); of a device, its identifier.</extracomment>
        <translation>右侧浏览器设备 ID</translation>
    </message>
    <message>
        <source>Email Subject:</source>
        <translation>邮件主题：</translation>
    </message>
    <message>
        <source>Email Server ID:</source>
        <translation>服务器上的邮件 ID：</translation>
    </message>
    <message>
        <source>Email Timestamp:</source>
        <translation>邮件时间戳：</translation>
    </message>
    <message>
        <source>Sender:</source>
        <translation>发件人：</translation>
    </message>
    <message>
        <source>Email Server ID</source>
        <translation>服务器上的邮件 ID</translation>
    </message>
    <message>
        <source>Email Timestamp</source>
        <translation>邮件时间戳</translation>
    </message>
    <message>
        <source>Recorded Source:</source>
        <translation>录制的来源：</translation>
    </message>
    <message>
        <source>Error Page</source>
        <translation>错误页面</translation>
    </message>
</context>
<context>
    <name>RuleActionList</name>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>RuleActionOptions</name>
    <message>
        <source>No action selected</source>
        <translation>未选择操作</translation>
    </message>
    <message>
        <source>No options for this action</source>
        <translation>此操作没有选项</translation>
    </message>
</context>
<context>
    <name>RuleAssistantDialog</name>
    <message>
        <source>Rule Assistant</source>
        <translation>规则助手</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Close Rule Assistant</source>
        <translation>关闭规则助手</translation>
    </message>
    <message>
        <source>Valid rule drafts: %1</source>
        <translation>有效的规则草稿：%1</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>添加规则</translation>
    </message>
    <message>
        <source>Add rules</source>
        <translation>添加多条规则</translation>
    </message>
    <message>
        <source>Describe a rule...</source>
        <translation>描述一条规则...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>RuleAssistantLogic</name>
    <message>
        <source>I could not understand that as a supported ZOLT rule. No changes were made. Try, for example:</source>
        <translation>无法将其理解为受支持的 ZOLT 规则。未做任何更改。请尝试，例如：</translation>
    </message>
    <message>
        <source>Rule draft is ready.</source>
        <translation>规则草稿已就绪。</translation>
    </message>
    <message>
        <source>The model returned an invalid rule draft.</source>
        <translation>模型返回了无效的规则草稿。</translation>
    </message>
    <message>
        <source>Unsupported scope: %1</source>
        <translation>不受支持的范围：%1</translation>
    </message>
    <message>
        <source>%1 is not supported by %2.</source>
        <translation>%2 不支持 %1。</translation>
    </message>
    <message>
        <source>%1 is not valid for %2.</source>
        <translation>%1 对 %2 无效。</translation>
    </message>
    <message>
        <source>%1 needs a condition value.</source>
        <translation>%1 需要一个条件值。</translation>
    </message>
    <message>
        <source>%1 needs at least one comma-separated value.</source>
        <translation>%1 至少需要一个以逗号分隔的值。</translation>
    </message>
    <message>
        <source>%1 needs a numeric value.</source>
        <translation>%1 需要一个数值。</translation>
    </message>
    <message>
        <source>The generated rule has no actions.</source>
        <translation>生成的规则没有任何操作。</translation>
    </message>
    <message>
        <source>%1 is not valid for the selected %2 conditions.</source>
        <translation>%1 对所选的 %2 条件无效。</translation>
    </message>
    <message>
        <source>The model generated %1 more than once.</source>
        <translation>模型多次生成了 %1。</translation>
    </message>
    <message>
        <source>%1 does not support %2.</source>
        <translation>%1 不支持 %2。</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <translation>%1 需要 %2。</translation>
    </message>
    <message>
        <source>%1 has an invalid %2.</source>
        <translation>%1 的 %2 无效。</translation>
    </message>
    <message>
        <source>Generated rule</source>
        <translation>生成的规则</translation>
    </message>
    <message>
        <source>I could not use that draft: %1</source>
        <translation>无法使用该草稿：%1</translation>
    </message>
    <message>
        <source>The generated draft failed validation: %1</source>
        <translation>生成的草稿未通过验证：%1</translation>
    </message>
</context>
<context>
    <name>RuleConditionList</name>
    <message>
        <source>Advanced conditions</source>
        <translation>高级条件</translation>
    </message>
    <message>
        <source>No conditions</source>
        <translation>无条件</translation>
    </message>
    <message>
        <source>comma-separated values</source>
        <translation>以逗号分隔的值</translation>
    </message>
    <message>
        <source>regex pattern</source>
        <translation>正则表达式模式</translation>
    </message>
    <message>
        <source>number</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>无值</translation>
    </message>
</context>
<context>
    <name>RuleEditorLogic</name>
    <message>
        <source>%1 must be a JSON array</source>
        <translation>%1 必须是 JSON 数组</translation>
    </message>
    <message>
        <source>%1 must be a JSON object</source>
        <translation>%1 必须是 JSON 对象</translation>
    </message>
    <message>
        <source>All (AND)</source>
        <translation>全部（AND）</translation>
    </message>
    <message>
        <source>Any (OR)</source>
        <translation>任一（OR）</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等于</translation>
    </message>
    <message>
        <source>Not equals</source>
        <translation>不等于</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Does not contain</source>
        <translation>不包含</translation>
    </message>
    <message>
        <source>Starts with</source>
        <translation>开头为</translation>
    </message>
    <message>
        <source>Ends with</source>
        <translation>结尾为</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>正则表达式</translation>
    </message>
    <message>
        <source>Is true</source>
        <translation>为真</translation>
    </message>
    <message>
        <source>Is false</source>
        <translation>为假</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>大于</translation>
    </message>
    <message>
        <source>Greater or equal</source>
        <translation>大于或等于</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>小于</translation>
    </message>
    <message>
        <source>Less or equal</source>
        <translation>小于或等于</translation>
    </message>
    <message>
        <source>In</source>
        <translation>属于</translation>
    </message>
    <message>
        <source>Not in</source>
        <translation>不属于</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>规则</translation>
    </message>
    <message>
        <source> (disabled)</source>
        <translation>（已禁用）</translation>
    </message>
    <message>
        <source>Condition %1 has no field</source>
        <translation>条件 %1 没有字段</translation>
    </message>
    <message>
        <source>Condition %1 has no value</source>
        <translation>条件 %1 没有值</translation>
    </message>
    <message>
        <source>Condition %1 needs at least one comma-separated value</source>
        <translation>条件 %1 至少需要一个以逗号分隔的值</translation>
    </message>
    <message>
        <source>Condition %1 value must be numeric</source>
        <translation>条件 %1 的值必须是数字</translation>
    </message>
    <message>
        <source>Condition %1 value must be true or false</source>
        <translation>条件 %1 的值必须为 true 或 false</translation>
    </message>
    <message>
        <source>Condition %1 value is not valid for %2</source>
        <translation>条件 %1 的值对 %2 无效</translation>
    </message>
    <message>
        <source>Cooldown (seconds)</source>
        <translation>冷却时间（秒）</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>why this was blocked</source>
        <translation>拦截原因</translation>
    </message>
    <message>
        <source>User message</source>
        <translation>用户消息</translation>
    </message>
    <message>
        <source>optional message</source>
        <translation>可选消息</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>级别</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>optional log message</source>
        <translation>可选日志消息</translation>
    </message>
    <message>
        <source>Include context</source>
        <translation>包含上下文</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>严重程度</translation>
    </message>
    <message>
        <source>optional alert message</source>
        <translation>可选警报消息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>human-readable event text</source>
        <translation>易于阅读的事件文本</translation>
    </message>
    <message>
        <source>Target URL</source>
        <translation>目标 URL</translation>
    </message>
    <message>
        <source>Preserve query</source>
        <translation>保留查询参数</translation>
    </message>
    <message>
        <source>Match mode</source>
        <translation>匹配模式</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>text or regular expression</source>
        <translation>文本或正则表达式</translation>
    </message>
    <message>
        <source>Replacement</source>
        <translation>替换内容</translation>
    </message>
    <message>
        <source>replacement text (may be empty)</source>
        <translation>替换文本（可为空）</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Action %1 is not valid for the current %2 condition property</source>
        <translation>操作 %1 对当前的 %2 条件属性无效</translation>
    </message>
    <message>
        <source>Action %1 needs %2</source>
        <translation>操作 %1 需要 %2</translation>
    </message>
</context>
<context>
    <name>RuleListPanel</name>
    <message>
        <source>Rules</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>RuleManagerBackend</name>
    <message>
        <source>ZOLT Rule Manager - %1</source>
        <translation>ZOLT 规则管理器 - %1</translation>
    </message>
    <message>
        <source>File does not exist yet. Empty rules file is ready.</source>
        <translation>文件尚不存在。空规则文件已就绪。</translation>
    </message>
    <message>
        <source>Could not open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Invalid rules JSON: %1</source>
        <translation>规则 JSON 无效：%1</translation>
    </message>
    <message>
        <source>Invalid rules JSON: root property &apos;rules&apos; must be an array</source>
        <translation>规则 JSON 无效：根属性 &apos;rules&apos; 必须是数组</translation>
    </message>
    <message>
        <source>Unsupported rules format version</source>
        <translation>不受支持的规则格式版本</translation>
    </message>
    <message>
        <source>Loaded %1 rules</source>
        <translation>已加载 %1 条规则</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Could not write all data to %1: %2</source>
        <translation>无法将全部数据写入 %1：%2</translation>
    </message>
    <message>
        <source>Could not replace %1 safely: %2</source>
        <translation>无法安全地替换 %1：%2</translation>
    </message>
    <message>
        <source>Saved %1 rules to %2</source>
        <translation>已将 %1 条规则保存到 %2</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>新规则</translation>
    </message>
    <message>
        <source>Rule %1 has invalid action %2 for scope %3 at position %4</source>
        <translation>规则 %1 在位置 %4 处有对范围 %3 无效的操作 %2</translation>
    </message>
    <message>
        <source>Rule %1 action %2 does not support cooldown_seconds</source>
        <translation>规则 %1 的操作 %2 不支持 cooldown_seconds</translation>
    </message>
    <message>
        <source>Rule %1 action %2 cooldown_seconds must be a non-negative integer</source>
        <translation>规则 %1 的操作 %2 的 cooldown_seconds 必须是非负整数</translation>
    </message>
    <message>
        <source>Rule %1 action %2 is not valid for all condition properties</source>
        <translation>规则 %1 的操作 %2 并非对所有条件属性都有效</translation>
    </message>
    <message>
        <source>Rule %1 RedirectToUrl action requires an absolute target URL</source>
        <translation>规则 %1 的 RedirectToUrl 操作需要绝对目标 URL</translation>
    </message>
    <message>
        <source>Rule %1 TakeScreenshot action has unsupported format %2</source>
        <translation>规则 %1 的 TakeScreenshot 操作使用了不受支持的格式 %2</translation>
    </message>
    <message>
        <source>Rule %1 Log action has unsupported level %2</source>
        <translation>规则 %1 的 Log 操作使用了不受支持的级别 %2</translation>
    </message>
    <message>
        <source>Rule %1 Alert action has unsupported severity %2</source>
        <translation>规则 %1 的 Alert 操作使用了不受支持的严重程度 %2</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action requires a name</source>
        <translation>规则 %1 的 CreateEvent 操作需要名称</translation>
    </message>
    <message>
        <source>Rule %1 CreateEvent action has unsupported severity %2</source>
        <translation>规则 %1 的 CreateEvent 操作使用了不受支持的严重程度 %2</translation>
    </message>
    <message>
        <source>Rule %1 %2 action is invalid: %3</source>
        <translation>规则 %1 的 %2 操作无效：%3</translation>
    </message>
    <message>
        <source>Rule %1 cooldown_seconds must be a non-negative integer</source>
        <translation>规则 %1 的 cooldown_seconds 必须是非负整数</translation>
    </message>
    <message>
        <source>Rule %1 conditions must be an object</source>
        <translation>规则 %1 的 conditions 必须是对象</translation>
    </message>
    <message>
        <source>Rule %1 has empty id</source>
        <translation>规则 %1 的 id 为空</translation>
    </message>
    <message>
        <source>Duplicate rule id: %1</source>
        <translation>规则 id 重复：%1</translation>
    </message>
    <message>
        <source>Rule %1 has invalid scope: %2</source>
        <translation>规则 %1 的范围无效：%2</translation>
    </message>
    <message>
        <source>Rule %1 has invalid direction %2 for scope %3</source>
        <translation>规则 %1 的方向 %2 对范围 %3 无效</translation>
    </message>
    <message>
        <source>Rule %1 has no actions</source>
        <translation>规则 %1 没有任何操作</translation>
    </message>
    <message>
        <source>Rules file is valid</source>
        <translation>规则文件有效</translation>
    </message>
</context>
<context>
    <name>RuleManagerHeader</name>
    <message>
        <source>Minimize window</source>
        <translation>最小化窗口</translation>
    </message>
    <message>
        <source>Close Rule Manager</source>
        <translation>关闭规则管理器</translation>
    </message>
    <message>
        <source>Rule Assistant</source>
        <translation>规则助手</translation>
    </message>
    <message>
        <source>New rules file</source>
        <translation>新建规则文件</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>加载规则文件</translation>
    </message>
</context>
<context>
    <name>RuleManagerView</name>
    <message>
        <source>Describe the rule you want to create. I will prepare a validated draft for you to review.</source>
        <translation>请描述您要创建的规则。我将准备一份经过验证的草稿供您审阅。</translation>
    </message>
    <message>
        <source>Rule Assistant unavailable</source>
        <translation>规则助手不可用</translation>
    </message>
    <message>
        <source>Could not save rules</source>
        <translation>无法保存规则</translation>
    </message>
    <message>
        <source>Actions removed because they are not valid for the current condition property: %1</source>
        <translation>以下操作对当前条件属性无效，已被移除：%1</translation>
    </message>
    <message>
        <source>selected action</source>
        <translation>所选操作</translation>
    </message>
    <message>
        <source>Choose a rules file first</source>
        <translation>请先选择规则文件</translation>
    </message>
    <message>
        <source>Empty rules file</source>
        <translation>空规则文件</translation>
    </message>
    <message>
        <source>Rule added</source>
        <translation>已添加规则</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <translation>%1 副本</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Rule duplicated</source>
        <translation>已复制规则</translation>
    </message>
    <message>
        <source>selected rule</source>
        <translation>所选规则</translation>
    </message>
    <message>
        <source>Rule removed</source>
        <translation>已移除规则</translation>
    </message>
    <message>
        <source>Conditions JSON Logic</source>
        <translation>条件 JSON Logic</translation>
    </message>
    <message>
        <source>Mapping JSON</source>
        <translation>映射 JSON</translation>
    </message>
    <message>
        <source>Event JSON</source>
        <translation>事件 JSON</translation>
    </message>
    <message>
        <source>Transform JSON</source>
        <translation>转换 JSON</translation>
    </message>
    <message>
        <source>Rule id is required</source>
        <translation>规则 id 为必填项</translation>
    </message>
    <message>
        <source>Direction %1 is not valid for scope %2</source>
        <translation>方向 %1 对范围 %2 无效</translation>
    </message>
    <message>
        <source>Fix the current rule before adding the generated draft.</source>
        <translation>添加生成的草稿前，请先修正当前规则。</translation>
    </message>
    <message>
        <source>The generated draft could not be added: %1</source>
        <translation>无法添加生成的草稿：%1</translation>
    </message>
    <message>
        <source>Generated rules added: %1</source>
        <translation>已添加生成的规则：%1</translation>
    </message>
    <message>
        <source>Rules added to the current file: %1</source>
        <translation>已添加到当前文件的规则：%1</translation>
    </message>
    <message>
        <source>Load rules file</source>
        <translation>加载规则文件</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Rules file</source>
        <translation>规则文件</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>优先级</translation>
    </message>
    <message>
        <source>Scope</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>No conditions: this rule matches every event in the selected scope, domain, and URL.</source>
        <translation>无条件：此规则匹配所选范围、域名和 URL 中的每个事件。</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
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
        <source>Action Properties</source>
        <translation>操作属性</translation>
    </message>
    <message>
        <source>Rules Preview</source>
        <translation>规则预览</translation>
    </message>
    <message>
        <source>Rules files (*.json)</source>
        <translation>规则文件 (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Create rules file</source>
        <translation>创建规则文件</translation>
    </message>
    <message>
        <source>Save rules file as</source>
        <translation>规则文件另存为</translation>
    </message>
    <message>
        <source>Change scope</source>
        <translation>更改范围</translation>
    </message>
    <message>
        <source>Changing scope will remove all existing conditions for this rule.</source>
        <translation>更改范围将移除此规则的所有现有条件。</translation>
    </message>
    <message>
        <source>Scope changed and conditions cleared</source>
        <translation>范围已更改，条件已清除</translation>
    </message>
    <message>
        <source>Scope change cancelled</source>
        <translation>已取消更改范围</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Confirm removal</source>
        <translation>确认移除</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the rule &apos;%1&apos;?</source>
        <translation>确定要移除规则“%1”吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the %1 action?</source>
        <translation>确定要移除 %1 操作吗？</translation>
    </message>
    <message>
        <source>Removal cancelled</source>
        <translation>已取消移除</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>保存失败</translation>
    </message>
</context>
<context>
    <name>SaveSplitButton</name>
    <message>
        <source>Save rules file</source>
        <translation>保存规则文件</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
</context>
<context>
    <name>SealingStamp</name>
    <message>
        <source>The RFC 3161 time stamp of the summary could not be obtained or verified.</source>
        <translation>无法获取或验证摘要的 RFC 3161 时间戳。</translation>
    </message>
    <message>
        <source>The blockchain time stamp of the summary failed: %1.</source>
        <extracomment>%1 is why, in the words of a network failure (&quot;the server refused the connection&quot;) or of the blockchain service&apos;s answer.</extracomment>
        <translation>摘要的区块链时间戳失败：%1。</translation>
    </message>
</context>
<context>
    <name>SecurityIndicatorsExport</name>
    <message>
        <source>Choose a valid CSV file location.</source>
        <translation>请选择有效的 CSV 文件位置。</translation>
    </message>
    <message>
        <source>Unable to open the CSV file: %1</source>
        <translation>无法打开 CSV 文件：%1</translation>
    </message>
    <message>
        <source>Unable to write the CSV file: %1</source>
        <translation>无法写入 CSV 文件：%1</translation>
    </message>
    <message>
        <source>Unable to save the CSV file: %1</source>
        <translation>无法保存 CSV 文件：%1</translation>
    </message>
</context>
<context>
    <name>SecurityInvestigator</name>
    <message>
        <source>Enter a valid HTTP(S) URL without user information, or a hostname.</source>
        <translation>请输入不含用户信息的有效 HTTP(S) URL 或主机名。</translation>
    </message>
    <message>
        <source>Enter a hostname.</source>
        <translation>请输入主机名。</translation>
    </message>
    <message>
        <source>Enter a hostname; use Reverse DNS for an IP address.</source>
        <translation>请输入主机名；IP 地址请使用反向 DNS。</translation>
    </message>
    <message>
        <source>Enter a valid hostname.</source>
        <translation>请输入有效的主机名。</translation>
    </message>
    <message>
        <source>%1 (%2 %3; maximum %4).</source>
        <translation>%1（%2 %3；上限 %4）。</translation>
    </message>
    <message>
        <source>Enter an IP address, domain, subnet, ASN, or HTTP(S) URL for AbuseIPDB.</source>
        <translation>请为 AbuseIPDB 输入 IP 地址、域名、子网、ASN 或 HTTP(S) URL。</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address or subnet, ASN, or SHA-256 hash for URLScan.</source>
        <translation>请为 URLScan 输入 HTTP(S) URL、域名、IP 地址或子网、ASN 或 SHA-256 哈希值。</translation>
    </message>
    <message>
        <source>Enter a routable IPv4 address for GreyNoise.</source>
        <translation>请为 GreyNoise 输入可路由的 IPv4 地址。</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL, domain, IP address, MD5, SHA-1, or SHA-256 hash for AlienVault OTX.</source>
        <translation>请为 AlienVault OTX 输入 HTTP(S) URL、域名、IP 地址、MD5、SHA-1 或 SHA-256 哈希值。</translation>
    </message>
    <message>
        <source>Enter an HTTP(S) URL without user information for Browserling.</source>
        <translation>请为 Browserling 输入不含用户信息的 HTTP(S) URL。</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>请为此调查输入有效的值。</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>请输入要调查的文本。</translation>
    </message>
    <message>
        <source>The web host setting of %1 is not a host name with an optional port: %2</source>
        <translation>%1 的 Web 主机设置不是带可选端口的主机名：%2</translation>
    </message>
    <message>
        <source>The DNS hostname is too long</source>
        <translation>DNS 主机名过长</translation>
    </message>
    <message>
        <source>characters</source>
        <translation>个字符</translation>
    </message>
    <message>
        <source>The reverse DNS address is too long</source>
        <translation>反向 DNS 地址过长</translation>
    </message>
    <message>
        <source>Enter a valid IPv4 or IPv6 address.</source>
        <translation>请输入有效的 IPv4 或 IPv6 地址。</translation>
    </message>
    <message>
        <source>Ready to perform a reverse DNS lookup for %1.</source>
        <translation>已准备好对 %1 执行反向 DNS 查询。</translation>
    </message>
    <message>
        <source>Ready to resolve %1.</source>
        <translation>已准备好解析 %1。</translation>
    </message>
    <message>
        <source>The DNS input is too large</source>
        <translation>DNS 输入过大</translation>
    </message>
    <message>
        <source>UTF-8 bytes</source>
        <translation>UTF-8 字节</translation>
    </message>
    <message>
        <source>Unsupported investigation operation.</source>
        <translation>不受支持的调查操作。</translation>
    </message>
    <message>
        <source>The external search input is too large</source>
        <translation>外部搜索输入过大</translation>
    </message>
</context>
<context>
    <name>SecurityLimits</name>
    <message>
        <source>Selected text is too large</source>
        <translation>所选文本过大</translation>
    </message>
    <message>
        <source>%1 (actual: %2; limit: %3).</source>
        <translation>%1（实际：%2；上限：%3）。</translation>
    </message>
</context>
<context>
    <name>SecurityRecordQuery</name>
    <message>
        <source>Non existent domain</source>
        <translation>域名不存在</translation>
    </message>
    <message>
        <source>Server failure</source>
        <translation>服务器故障</translation>
    </message>
    <message>
        <source>Server refused to answer</source>
        <translation>服务器拒绝应答</translation>
    </message>
    <message>
        <source>Server could not process query</source>
        <translation>服务器无法处理查询</translation>
    </message>
    <message>
        <source>Invalid reply received</source>
        <translation>收到无效的应答</translation>
    </message>
    <message>
        <source>The system resolver cannot be initialised</source>
        <translation>无法初始化系统解析器</translation>
    </message>
    <message>
        <source>The name server did not answer</source>
        <translation>名称服务器未应答</translation>
    </message>
    <message>
        <source>Invalid domain name</source>
        <translation>域名无效</translation>
    </message>
    <message>
        <source>Operation cancelled</source>
        <translation>操作已取消</translation>
    </message>
    <message>
        <source>Invalid IPv4 address record</source>
        <translation>无效的 IPv4 地址记录</translation>
    </message>
    <message>
        <source>Invalid IPv6 address record</source>
        <translation>无效的 IPv6 地址记录</translation>
    </message>
    <message>
        <source>Invalid mail exchange record</source>
        <translation>无效的邮件交换记录</translation>
    </message>
    <message>
        <source>Invalid name server record</source>
        <translation>无效的名称服务器记录</translation>
    </message>
</context>
<context>
    <name>SecurityTools</name>
    <message>
        <source>Selected text is too large</source>
        <translation>所选文本过大</translation>
    </message>
    <message>
        <source>DNS lookup failed: %1</source>
        <translation>DNS 查询失败：%1</translation>
    </message>
    <message>
        <source>IP address: %1

Host name: %2</source>
        <translation>IP 地址：%1

主机名：%2</translation>
    </message>
    <message>
        <source>No reverse DNS name was found for %1.</source>
        <translation>未找到 %1 的反向 DNS 名称。</translation>
    </message>
    <message>
        <source>Choose a local CSV file.</source>
        <translation>请选择本地 CSV 文件。</translation>
    </message>
    <message>
        <source>Selected text is not valid Base64.</source>
        <translation>所选文本不是有效的 Base64。</translation>
    </message>
    <message>
        <source>Selected text is not valid canonical Base64.</source>
        <translation>所选文本不是有效的规范 Base64。</translation>
    </message>
    <message>
        <source>Decoded Base64 data is not valid UTF-8 text.</source>
        <translation>解码后的 Base64 数据不是有效的 UTF-8 文本。</translation>
    </message>
    <message>
        <source>URL-encoded text contains an incomplete percent escape.</source>
        <translation>URL 编码文本包含不完整的百分号转义。</translation>
    </message>
    <message>
        <source>URL-encoded text contains an invalid percent escape.</source>
        <translation>URL 编码文本包含无效的百分号转义。</translation>
    </message>
    <message>
        <source>URL-decoded data is not valid UTF-8 text.</source>
        <translation>URL 解码后的数据不是有效的 UTF-8 文本。</translation>
    </message>
    <message>
        <source>Selected text contains a non-hexadecimal character.</source>
        <translation>所选文本包含非十六进制字符。</translation>
    </message>
    <message>
        <source>Hexadecimal text must contain an even number of digits.</source>
        <translation>十六进制文本的位数必须为偶数。</translation>
    </message>
    <message>
        <source>Decoded hexadecimal data is not valid UTF-8 text.</source>
        <translation>解码后的十六进制数据不是有效的 UTF-8 文本。</translation>
    </message>
    <message>
        <source>Unsupported text transformation.</source>
        <translation>不受支持的文本转换。</translation>
    </message>
    <message>
        <source>Unsupported hash algorithm.</source>
        <translation>不受支持的哈希算法。</translation>
    </message>
    <message>
        <source>Unsupported decode or encode operation.</source>
        <translation>不受支持的解码或编码操作。</translation>
    </message>
</context>
<context>
    <name>StoredReason</name>
    <message>
        <source>cannot create %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法创建 %1：%2</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>the folder %1 takes no new file: %2</source>
        <extracomment>%1 is a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>文件夹 %1 不接受新文件：%2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is a file&apos;s or a folder&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>cannot save %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>cannot sync the folder of %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法同步 %1 所在的文件夹：%2</translation>
    </message>
    <message>
        <source>cannot sync %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法同步 %1：%2</translation>
    </message>
    <message>
        <source>cannot read back %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法回读 %1：%2</translation>
    </message>
    <message>
        <source>cannot rename into place %1: %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>无法将 %1 重命名到位：%2</translation>
    </message>
    <message>
        <source>the transfer ended before the whole file arrived: %1</source>
        <extracomment>%1 is the web engine&apos;s reason (its own words).</extracomment>
        <translation>整个文件到达之前传输已结束：%1</translation>
    </message>
    <message>
        <source>the file is larger than the in-memory limit of %1 bytes</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>文件超出 %1 字节的内存限制</translation>
    </message>
    <message>
        <source>the page that offered the file was left before the file was stored</source>
        <translation>文件保存之前已离开提供该文件的页面</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1</source>
        <extracomment>%1 is the evidence&apos;s folder.</extracomment>
        <translation>证据文件夹压缩失败；原始证据已保留：%1</translation>
    </message>
    <message>
        <source>Evidence directory compression failed; original evidence was preserved: %1 (%2)</source>
        <extracomment>%1 is the evidence&apos;s folder, %2 the archive writer&apos;s or the system&apos;s reason, in its own words.</extracomment>
        <translation>证据文件夹压缩失败；原始证据已保留：%1（%2）</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived</source>
        <translation>整个文件到达之前会话已结束</translation>
    </message>
    <message>
        <source>the session ended before the whole file arrived; cause: %1</source>
        <extracomment>%1 is what ended the session: a signal&apos;s name (SIGTERM) or one of the words &quot;the case manager ended&quot;, &quot;another program destroyed the acquisition window&quot;, &quot;the acquisition window was closed&quot;, &quot;the case manager was asked to end: …&quot;.</extracomment>
        <translation>整个文件到达之前会话已结束；原因：%1</translation>
    </message>
    <message>
        <source>the capture ended before all of its files were recorded</source>
        <translation>捕获在其所有文件记录完成之前已结束</translation>
    </message>
    <message>
        <source>interrupt reason %1 (%2)</source>
        <extracomment>%1 is a number, %2 Chromium&apos;s name of the reason (SERVER_CONTENT_LENGTH_MISMATCH), kept as it is.</extracomment>
        <translation>中断原因 %1（%2）</translation>
    </message>
    <message>
        <source>interrupt reason %1</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>中断原因 %1</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete</source>
        <translation>捕获完成之前会话已结束</translation>
    </message>
    <message>
        <source>the session ended before the capture was complete; cause: %1</source>
        <extracomment>%1 is what ended the session, in the words listed for the download&apos;s text &quot;the session ended before the whole file arrived; cause: %1&quot;.</extracomment>
        <translation>捕获完成之前会话已结束；原因：%1</translation>
    </message>
</context>
<context>
    <name>StoredWord</name>
    <message>
        <source>true</source>
        <translation>是</translation>
    </message>
    <message>
        <source>false</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>Permission denied</source>
        <translation>权限不够</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>不允许的操作</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>只读文件系统</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>设备上没有空间</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>超出磁盘配额</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>没有那个文件或文件夹</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>不是文件夹</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>是一个文件夹</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>文件名过长</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>符号链接的层数过多</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>链接过多</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>输入/输出错误</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>原因：%1</translation>
    </message>
</context>
<context>
    <name>SystemVars</name>
    <message>
        <source>Domain %1 not found!</source>
        <translation>未找到域名 %1！</translation>
    </message>
    <message>
        <source>Domain %1 not found, please check internet connection! (error: %2)</source>
        <translation>未找到域名 %1，请检查互联网连接！（错误：%2）</translation>
    </message>
    <message>
        <source>%1 hours and %2 minutes and %3 seconds</source>
        <translation>%1 小时 %2 分 %3 秒</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityActionFeedback</name>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>安全操作失败。</translation>
    </message>
    <message>
        <source>Security action failed</source>
        <translation>安全操作失败</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityContextMenuItem</name>
    <message>
        <source>Selected text exceeds the configured size limit.</source>
        <translation>所选文本超出了配置的大小限制。</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>剪贴板访问已被策略禁用。</translation>
    </message>
    <message>
        <source>The Security action did not return a result.</source>
        <translation>安全操作未返回结果。</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>无法将结果复制到剪贴板。</translation>
    </message>
    <message>
        <source>Unable to transform the selected text.</source>
        <translation>无法转换所选文本。</translation>
    </message>
    <message>
        <source>Unable to decode or encode the selected text.</source>
        <translation>无法解码或编码所选文本。</translation>
    </message>
    <message>
        <source>Unable to calculate the selected hash.</source>
        <translation>无法计算所选哈希值。</translation>
    </message>
    <message>
        <source>Unable to convert the selected time.</source>
        <translation>无法转换所选时间。</translation>
    </message>
    <message>
        <source>Advanced...</source>
        <translation>高级...</translation>
    </message>
    <message>
        <source>No text selected - %1 disabled</source>
        <translation>未选择文本 - %1 已禁用</translation>
    </message>
    <message>
        <source>Some actions are disabled by the selected-text size limit</source>
        <translation>由于所选文本的大小限制，部分操作已禁用</translation>
    </message>
    <message>
        <source>Clipboard &amp; Text</source>
        <translation>剪贴板与文本</translation>
    </message>
    <message>
        <source>Copy Defanged</source>
        <translation>复制去活化文本</translation>
    </message>
    <message>
        <source>Copy Refanged</source>
        <translation>复制还原文本</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>复制规范化文本</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>复制时去除空格</translation>
    </message>
    <message>
        <source>Decode / Encode</source>
        <translation>解码 / 编码</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>解码 Base64</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>编码 Base64</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>URL 解码</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>URL 编码</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>解码十六进制</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>编码十六进制</translation>
    </message>
    <message>
        <source>Convert Time</source>
        <translation>转换时间</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>无法识别的日期/时间格式</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; Local Time</source>
        <translation>Unix 秒 -&gt; 本地时间</translation>
    </message>
    <message>
        <source>Unix Seconds -&gt; UTC</source>
        <translation>Unix 秒 -&gt; UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; Local Time</source>
        <translation>Unix 毫秒 -&gt; 本地时间</translation>
    </message>
    <message>
        <source>Unix Milliseconds -&gt; UTC</source>
        <translation>Unix 毫秒 -&gt; UTC</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Seconds</source>
        <translation>日期/时间 -&gt; Unix 秒</translation>
    </message>
    <message>
        <source>Date/Time -&gt; Unix Milliseconds</source>
        <translation>日期/时间 -&gt; Unix 毫秒</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>转换为 UTC</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>转换为本地时间</translation>
    </message>
    <message>
        <source>Copy Current Time</source>
        <translation>复制当前时间</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>本地日期/时间</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>本地日期/时间（含毫秒）</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>UTC 日期/时间</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>UTC 日期/时间（含毫秒）</translation>
    </message>
    <message>
        <source>ISO 8601 UTC</source>
        <translation>ISO 8601 UTC</translation>
    </message>
    <message>
        <source>ISO 8601 Local</source>
        <translation>ISO 8601 本地</translation>
    </message>
    <message>
        <source>Unix Seconds</source>
        <translation>Unix 秒</translation>
    </message>
    <message>
        <source>Unix Milliseconds</source>
        <translation>Unix 毫秒</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>哈希</translation>
    </message>
    <message>
        <source>Copy MD5</source>
        <translation>复制 MD5</translation>
    </message>
    <message>
        <source>Copy SHA-1</source>
        <translation>复制 SHA-1</translation>
    </message>
    <message>
        <source>Copy SHA-256</source>
        <translation>复制 SHA-256</translation>
    </message>
    <message>
        <source>Copy SHA-512</source>
        <translation>复制 SHA-512</translation>
    </message>
    <message>
        <source>Investigate</source>
        <translation>调查</translation>
    </message>
    <message>
        <source>Search VirusTotal</source>
        <translation>搜索 VirusTotal</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>搜索 AbuseIPDB</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>搜索 URLScan</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>在 Browserling 中打开</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>搜索 GreyNoise</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>搜索 Shodan</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>搜索 AlienVault OTX</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>搜索 Hybrid Analysis</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>搜索 Google</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>DNS 查询</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>反向 DNS</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>提取指标</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>识别文本类型</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>解码 JWT</translation>
    </message>
    <message>
        <source>Open in CyberChef</source>
        <translation>在 CyberChef 中打开</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityInvestigationDialog</name>
    <message>
        <source>Search VirusTotal</source>
        <translation>搜索 VirusTotal</translation>
    </message>
    <message>
        <source>VirusTotal</source>
        <translation>VirusTotal</translation>
    </message>
    <message>
        <source>Search AbuseIPDB</source>
        <translation>搜索 AbuseIPDB</translation>
    </message>
    <message>
        <source>AbuseIPDB</source>
        <translation>AbuseIPDB</translation>
    </message>
    <message>
        <source>Search URLScan</source>
        <translation>搜索 URLScan</translation>
    </message>
    <message>
        <source>URLScan</source>
        <translation>URLScan</translation>
    </message>
    <message>
        <source>Open in Browserling</source>
        <translation>在 Browserling 中打开</translation>
    </message>
    <message>
        <source>Browserling</source>
        <translation>Browserling</translation>
    </message>
    <message>
        <source>Search GreyNoise</source>
        <translation>搜索 GreyNoise</translation>
    </message>
    <message>
        <source>GreyNoise</source>
        <translation>GreyNoise</translation>
    </message>
    <message>
        <source>Search Shodan</source>
        <translation>搜索 Shodan</translation>
    </message>
    <message>
        <source>Shodan</source>
        <translation>Shodan</translation>
    </message>
    <message>
        <source>Search AlienVault OTX</source>
        <translation>搜索 AlienVault OTX</translation>
    </message>
    <message>
        <source>AlienVault OTX</source>
        <translation>AlienVault OTX</translation>
    </message>
    <message>
        <source>Search Hybrid Analysis</source>
        <translation>搜索 Hybrid Analysis</translation>
    </message>
    <message>
        <source>Hybrid Analysis</source>
        <translation>Hybrid Analysis</translation>
    </message>
    <message>
        <source>Search Google</source>
        <translation>搜索 Google</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>DNS Lookup</source>
        <translation>DNS 查询</translation>
    </message>
    <message>
        <source>Reverse DNS</source>
        <translation>反向 DNS</translation>
    </message>
    <message>
        <source>Enter text to investigate.</source>
        <translation>请输入要调查的文本。</translation>
    </message>
    <message>
        <source>Input cannot be empty.</source>
        <translation>输入不能为空。</translation>
    </message>
    <message>
        <source>Unable to prepare this investigation.</source>
        <translation>无法准备此调查。</translation>
    </message>
    <message>
        <source>Enter a valid value for this investigation.</source>
        <translation>请为此调查输入有效的值。</translation>
    </message>
    <message>
        <source>DNS queries send this value to the configured resolver.</source>
        <translation>DNS 查询会将此值发送到已配置的解析器。</translation>
    </message>
    <message>
        <source>Opening sends this URL to Browserling, whose remote browser may request the target.</source>
        <translation>打开时会将此 URL 发送到 Browserling，其远程浏览器可能会请求目标地址。</translation>
    </message>
    <message>
        <source>Opening sends this value to %1.</source>
        <translation>打开时会将此值发送到 %1。</translation>
    </message>
    <message>
        <source>Opening sends this value to the selected provider.</source>
        <translation>打开时会将此值发送到所选提供方。</translation>
    </message>
    <message>
        <source>DNS lookup in progress...</source>
        <translation>正在进行 DNS 查询...</translation>
    </message>
    <message>
        <source>Unable to start DNS lookup.</source>
        <translation>无法开始 DNS 查询。</translation>
    </message>
    <message>
        <source>No DNS records found.</source>
        <translation>未找到 DNS 记录。</translation>
    </message>
    <message>
        <source>DNS lookup failed.</source>
        <translation>DNS 查询失败。</translation>
    </message>
    <message>
        <source>DNS lookup completed. Queries are sent to the configured resolver.</source>
        <translation>DNS 查询已完成。查询已发送到已配置的解析器。</translation>
    </message>
    <message>
        <source>DNS lookup failed. You can correct the input and run it again.</source>
        <translation>DNS 查询失败。您可以更正输入后重新运行。</translation>
    </message>
    <message>
        <source>DNS lookup timed out.</source>
        <translation>DNS 查询超时。</translation>
    </message>
    <message>
        <source>DNS lookup timed out. You can run it again.</source>
        <translation>DNS 查询超时。您可以重新运行。</translation>
    </message>
    <message>
        <source>Investigate Advanced</source>
        <translation>高级调查</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>所选文本</translation>
    </message>
    <message>
        <source>Investigation</source>
        <translation>调查</translation>
    </message>
    <message>
        <source>Preview / Result</source>
        <translation>预览 / 结果</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityTextContextMenu</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
</context>
<context>
    <name>VelmoSecurityTransformDialog</name>
    <message>
        <source>Copy Defanged</source>
        <translation>复制去活化文本</translation>
    </message>
    <message>
        <source>Copy Refanged</source>
        <translation>复制还原文本</translation>
    </message>
    <message>
        <source>Copy Normalized</source>
        <translation>复制规范化文本</translation>
    </message>
    <message>
        <source>Copy Without Spaces</source>
        <translation>复制时去除空格</translation>
    </message>
    <message>
        <source>Unix Seconds → Local Time</source>
        <translation>Unix 秒 → 本地时间</translation>
    </message>
    <message>
        <source>Unix Seconds → UTC</source>
        <translation>Unix 秒 → UTC</translation>
    </message>
    <message>
        <source>Unix Milliseconds → Local Time</source>
        <translation>Unix 毫秒 → 本地时间</translation>
    </message>
    <message>
        <source>Unix Milliseconds → UTC</source>
        <translation>Unix 毫秒 → UTC</translation>
    </message>
    <message>
        <source>Date/Time → Unix Seconds</source>
        <translation>日期/时间 → Unix 秒</translation>
    </message>
    <message>
        <source>Date/Time → Unix Milliseconds</source>
        <translation>日期/时间 → Unix 毫秒</translation>
    </message>
    <message>
        <source>Convert to UTC</source>
        <translation>转换为 UTC</translation>
    </message>
    <message>
        <source>Convert to Local Time</source>
        <translation>转换为本地时间</translation>
    </message>
    <message>
        <source>Decode Base64</source>
        <translation>解码 Base64</translation>
    </message>
    <message>
        <source>Encode Base64</source>
        <translation>编码 Base64</translation>
    </message>
    <message>
        <source>URL Decode</source>
        <translation>URL 解码</translation>
    </message>
    <message>
        <source>URL Encode</source>
        <translation>URL 编码</translation>
    </message>
    <message>
        <source>Decode Hex</source>
        <translation>解码十六进制</translation>
    </message>
    <message>
        <source>Encode Hex</source>
        <translation>编码十六进制</translation>
    </message>
    <message>
        <source>Local Date/Time</source>
        <translation>本地日期/时间</translation>
    </message>
    <message>
        <source>Local Date/Time with Milliseconds</source>
        <translation>本地日期/时间（含毫秒）</translation>
    </message>
    <message>
        <source>UTC Date/Time</source>
        <translation>UTC 日期/时间</translation>
    </message>
    <message>
        <source>UTC Date/Time with Milliseconds</source>
        <translation>UTC 日期/时间（含毫秒）</translation>
    </message>
    <message>
        <source>ISO 8601 UTC</source>
        <translation>ISO 8601 UTC</translation>
    </message>
    <message>
        <source>ISO 8601 Local</source>
        <translation>ISO 8601 本地</translation>
    </message>
    <message>
        <source>Unix Seconds</source>
        <translation>Unix 秒</translation>
    </message>
    <message>
        <source>Unix Milliseconds</source>
        <translation>Unix 毫秒</translation>
    </message>
    <message>
        <source>Extract Indicators</source>
        <translation>提取指标</translation>
    </message>
    <message>
        <source>Identify Text Type</source>
        <translation>识别文本类型</translation>
    </message>
    <message>
        <source>Decode JWT</source>
        <translation>解码 JWT</translation>
    </message>
    <message>
        <source>Copy MD5</source>
        <translation>复制 MD5</translation>
    </message>
    <message>
        <source>Copy SHA-1</source>
        <translation>复制 SHA-1</translation>
    </message>
    <message>
        <source>Copy SHA-256</source>
        <translation>复制 SHA-256</translation>
    </message>
    <message>
        <source>Copy SHA-512</source>
        <translation>复制 SHA-512</translation>
    </message>
    <message>
        <source>Copy Advanced</source>
        <translation>高级复制</translation>
    </message>
    <message>
        <source>Time Advanced</source>
        <translation>高级时间</translation>
    </message>
    <message>
        <source>Decode / Encode Advanced</source>
        <translation>高级解码 / 编码</translation>
    </message>
    <message>
        <source>Current Time Advanced</source>
        <translation>高级当前时间</translation>
    </message>
    <message>
        <source>Analyze Advanced</source>
        <translation>高级分析</translation>
    </message>
    <message>
        <source>Hash Advanced</source>
        <translation>高级哈希</translation>
    </message>
    <message>
        <source>Selected text</source>
        <translation>所选文本</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>输入文本</translation>
    </message>
    <message>
        <source>Interpreted as %1</source>
        <translation>解释为 %1</translation>
    </message>
    <message>
        <source>Detected %1</source>
        <translation>检测到 %1</translation>
    </message>
    <message>
        <source>Format %1</source>
        <translation>格式 %1</translation>
    </message>
    <message>
        <source>Locale %1</source>
        <translation>区域设置 %1</translation>
    </message>
    <message>
        <source>Time zone %1</source>
        <translation>时区 %1</translation>
    </message>
    <message>
        <source>Unable to copy the result to the clipboard.</source>
        <translation>无法将结果复制到剪贴板。</translation>
    </message>
    <message>
        <source>The Security action failed.</source>
        <translation>安全操作失败。</translation>
    </message>
    <message>
        <source>Clipboard access is disabled by policy.</source>
        <translation>剪贴板访问已被策略禁用。</translation>
    </message>
    <message>
        <source>No indicators are available to copy.</source>
        <translation>没有可复制的指标。</translation>
    </message>
    <message>
        <source>No indicators are available to export.</source>
        <translation>没有可导出的指标。</translation>
    </message>
    <message>
        <source>Exported</source>
        <translation>已导出</translation>
    </message>
    <message>
        <source>Unable to export the CSV file.</source>
        <translation>无法导出 CSV 文件。</translation>
    </message>
    <message>
        <source>Export Indicators CSV</source>
        <translation>导出指标 CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Unrecognized date/time format</source>
        <translation>无法识别的日期/时间格式</translation>
    </message>
    <message>
        <source>Date order</source>
        <translation>日期顺序</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>DD/MM</source>
        <translation>日/月</translation>
    </message>
    <message>
        <source>MM/DD</source>
        <translation>月/日</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>COPY ALL</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>COPY DEFANGED</source>
        <translation>复制去活化文本</translation>
    </message>
    <message>
        <source>EXPORT CSV...</source>
        <translation>导出 CSV...</translation>
    </message>
    <message>
        <source>Clipboard access is disabled; CSV export remains available.</source>
        <translation>剪贴板访问已禁用；仍可导出 CSV。</translation>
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
    <name>WebArchiveModel</name>
    <message>
        <source>%1 answered with HTTP status %2.</source>
        <extracomment>%2 is the HTTP status code.</extracomment>
        <translation>%1 返回了 HTTP 状态 %2。</translation>
    </message>
    <message>
        <source>%1 answered with HTTP status %2: “%3”.</source>
        <extracomment>%2 is the HTTP status code, %3 the server&apos;s own words.</extracomment>
        <translation>%1 返回了 HTTP 状态 %2：“%3”。</translation>
    </message>
    <message>
        <source>%1 refused the connection.</source>
        <translation>%1 拒绝了连接。</translation>
    </message>
    <message>
        <source>%1 closed the connection before it answered.</source>
        <translation>%1 在应答前关闭了连接。</translation>
    </message>
    <message>
        <source>The address of %1 could not be found.</source>
        <translation>找不到 %1 的地址。</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 未及时应答。</translation>
    </message>
    <message>
        <source>The %1 request was cancelled.</source>
        <translation>%1 请求已取消。</translation>
    </message>
    <message>
        <source>The secure connection to %1 could not be established.</source>
        <translation>无法与 %1 建立安全连接。</translation>
    </message>
    <message>
        <source>The network is not available for the %1 request.</source>
        <translation>网络不可用于 %1 请求。</translation>
    </message>
    <message>
        <source>The proxy could not carry the %1 request.</source>
        <translation>代理无法转发 %1 请求。</translation>
    </message>
    <message>
        <source>%1 redirected the request too often or to an insecure address.</source>
        <translation>%1 重定向请求的次数过多或重定向到不安全的地址。</translation>
    </message>
    <message>
        <source>The %1 request failed.</source>
        <translation>%1 请求失败。</translation>
    </message>
    <message>
        <source>The %1 request timed out.</source>
        <translation>%1 请求超时。</translation>
    </message>
    <message>
        <source>The %1 response is too large.</source>
        <translation>%1 响应过大。</translation>
    </message>
    <message>
        <source>%1 returned HTTP %2.</source>
        <extracomment>%2 is the HTTP status code.</extracomment>
        <translation>%1 返回了 HTTP %2。</translation>
    </message>
    <message>
        <source>Could not construct the %1 request.</source>
        <translation>无法构建 %1 请求。</translation>
    </message>
    <message>
        <source>Could not start the %1 request.</source>
        <translation>无法发起 %1 请求。</translation>
    </message>
    <message>
        <source>%1 returned too many empty result pages.</source>
        <translation>%1 返回了过多的空结果页。</translation>
    </message>
    <message>
        <source>The Wayback Machine returned invalid JSON: %1</source>
        <extracomment>%1 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>Wayback Machine 返回了无效的 JSON：%1</translation>
    </message>
    <message>
        <source>%1 returned invalid JSON: %2</source>
        <extracomment>%2 is the JSON reader&apos;s reason (JsonReader).</extracomment>
        <translation>%1 返回了无效的 JSON：%2</translation>
    </message>
    <message>
        <source>The Wayback Machine response has no CDX header.</source>
        <translation>Wayback Machine 响应中没有 CDX 标头。</translation>
    </message>
    <message>
        <source>The Wayback Machine response is missing required CDX fields.</source>
        <translation>Wayback Machine 响应缺少必需的 CDX 字段。</translation>
    </message>
    <message>
        <source>The %1 response has no response_items array.</source>
        <translation>%1 的响应中没有 response_items 数组。</translation>
    </message>
</context>
<context>
    <name>WorkspaceBase</name>
    <message>
        <source>Ungrouped</source>
        <translation>未分组</translation>
    </message>
</context>
</TS>
