<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>UPDATER</source>
        <translation>更新程序</translation>
    </message>
    <message>
        <source>Update not found.</source>
        <translation>未找到更新。</translation>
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
        <translation>版本</translation>
    </message>
    <message>
        <source>Operating System:</source>
        <translation>操作系统：</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>Screen Resolution:</source>
        <translation>屏幕分辨率：</translation>
    </message>
    <message>
        <source>Actual Time:</source>
        <translation>当前时间：</translation>
    </message>
    <message>
        <source>HostID:</source>
        <translation>主机 ID：</translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Logs folder</source>
        <translation>日志文件夹</translation>
    </message>
    <message>
        <source>Enable Debug Mode</source>
        <translation>启用调试模式</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>3rd Party</source>
        <translation>第三方组件</translation>
    </message>
    <message>
        <source>Do You want to update to new version &apos;%1&apos;?</source>
        <translation>是否更新到新版本“%1”？</translation>
    </message>
</context>
<context>
    <name>AcquisitionDetail</name>
    <message>
        <source>System</source>
        <translation>系统</translation>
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
        <source>Accept all</source>
        <translation>全部接受</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>全部拒绝</translation>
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
        <source>Investigator:</source>
        <translation>调查员：</translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation>出口国家：</translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation>TOR：</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>完成时间：</translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation>用户代理：</translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation>DNS over HTTPS：</translation>
    </message>
    <message>
        <source>Mobile Device:</source>
        <translation>移动设备：</translation>
    </message>
    <message>
        <source>Mail Type:</source>
        <translation>邮件类型：</translation>
    </message>
    <message>
        <source>Mail Server:</source>
        <translation>邮件服务器：</translation>
    </message>
    <message>
        <source>Mail User:</source>
        <translation>邮件用户：</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>包文件名：</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>SHA2_256 文件哈希值：</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>摘要文件名：</translation>
    </message>
    <message>
        <source>Video Recording:</source>
        <translation>视频录制：</translation>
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
        <source>Save each Evidence Report Online:</source>
        <translation>在线保存每份证据报告：</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp:</source>
        <translation>实时证据时间戳：</translation>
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
        <source>Automatic Cookie Consent:</source>
        <translation>自动 Cookie 同意：</translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation>安全下载：</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>%1; request and response bodies were not stored from %2: %3</source>
        <translation>%1；自 %2 起未保存请求和响应正文：%3</translation>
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
        <source>Enabled</source>
        <comment>switch state</comment>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <comment>switch state</comment>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Enabled; the capture ended early, at %1: %2</source>
        <translation>已启用；捕获提前结束，于 %1：%2</translation>
    </message>
    <message>
        <source>Enabled; the capture failed at %1 and holds nothing: %2</source>
        <translation>已启用；捕获于 %1 失败，不含任何内容：%2</translation>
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
        <translation>应用网络流量转储（HAR）以 HAR 格式记录 Quorvex 浏览器产生的 HTTP(S) 流量。

它不捕获其他应用程序、原始数据包、DNS、TCP、UDP、QUIC 或 TLS 握手。

HAR 文件可能包含可获得的请求和响应标头、Cookie、浏览器观察到的完整请求和响应正文、身份验证令牌及其他凭据。正文以渐进方式存储，未设置大小限制；网络、存储或系统故障会被明确记录为不完整捕获。

如要继续采集，请点击“确定”。
如在开始采集前仍需时间检查或更改凭据，请点击“取消”。</translation>
    </message>
    <message>
        <source>Multiple monitors with different scaling factors detected.
On some systems, this may cause occasional video glitches.</source>
        <translation>检测到多个缩放比例不同的显示器。
在某些系统上，这可能偶尔导致视频画面异常。</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用代理</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>NEW ACQUISITION</source>
        <translation>新建采集</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>采集 ID</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>输入采集 ID</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>调查员</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>输入调查员</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>采集名称</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>输入采集名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>输入备注</translation>
    </message>
    <message>
        <source>Browser user agent</source>
        <translation>浏览器用户代理</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Use All</source>
        <translation>全部使用</translation>
    </message>
    <message>
        <source>TOR Proxy</source>
        <translation>TOR 代理</translation>
    </message>
    <message>
        <source>Content Language</source>
        <translation>内容语言</translation>
    </message>
    <message>
        <source>DoH Settings</source>
        <translation>DoH 设置</translation>
    </message>
    <message>
        <source>Checking Proxy...</source>
        <translation>正在检查代理...</translation>
    </message>
    <message>
        <source>Proxy Connection Failed</source>
        <translation>代理连接失败</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>开始新采集</translation>
    </message>
    <message>
        <source>Enter a password for Secure Download before starting the acquisition.</source>
        <translation>开始采集前，请输入安全下载的密码。</translation>
    </message>
    <message>
        <source>To enable video recording You must disable Wayland and use Xorg instead:
   1. Run below command::
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</source>
        <translation>要启用视频录制，您必须禁用 Wayland 并改用 Xorg：
   1. 运行以下命令：
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation>复制命令</translation>
    </message>
    <message>
        <source>1) All the traffic made by your host will be recorded. It is recommended to make sure all other applications are closed before launching the acquisition, or as a best practice use Quorvex inside a Virtual Machine.

2) You selected to acquire the network traffic dump of the entire acquisition session.
If you are planning to acquire web evidence on a website behind authentication, please keep in mind that your access credentials will be stored inside the System Network Traffic Dump (PCAP) file.

Click &quot;OK&quot; if you want to proceed with the acquisition.
Click &quot;Cancel&quot; if you still need time to change the credentials before starting the acquisition.</source>
        <translation>1) 您的主机产生的所有流量都将被记录。建议在启动采集前确保已关闭所有其他应用程序，最佳做法是在虚拟机中使用 Quorvex。

2) 您已选择采集整个采集会话的网络流量转储。
如果您计划在需要身份验证的网站上采集网页证据，请注意您的访问凭据将被存储在“系统网络流量转储（PCAP）”文件中。

如要继续采集，请点击“确定”。
如在开始采集前仍需时间更改凭据，请点击“取消”。</translation>
    </message>
</context>
<context>
    <name>AcquisitionFormOptions</name>
    <message>
        <source>Acquisition options:</source>
        <translation>采集选项：</translation>
    </message>
    <message>
        <source>Core options:</source>
        <translation>核心选项：</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>视频录制</translation>
    </message>
    <message>
        <source>Records the full on-screen session as video to document user actions and visual evidence.</source>
        <translation>将整个屏幕会话录制为视频，以记录用户操作和可视证据。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Captures all network communications generated during the session for forensic analysis.</source>
        <translation>捕获会话期间产生的所有网络通信，用于取证分析。</translation>
    </message>
    <message>
        <source>Network traffic capture disable due to Wireshark not installed.</source>
        <translation>由于未安装 Wireshark，网络流量捕获已禁用。</translation>
    </message>
    <message>
        <source>Creates a HAR file from HTTP(S) traffic observed by the Quorvex browser, including available headers and complete browser-observed request and response bodies.

Bodies are stored progressively in the acquisition database without a configured size limit.

Network, storage, or system failures are reported explicitly as incomplete capture.

This is application-layer capture, not full packet capture.</source>
        <translation>根据 Quorvex 浏览器观察到的 HTTP(S) 流量创建 HAR 文件，包括可获得的标头以及浏览器观察到的完整请求和响应正文。

正文以渐进方式存储在采集数据库中，未设置大小限制。

网络、存储或系统故障会被明确报告为不完整捕获。

这是应用层捕获，而非完整的数据包捕获。</translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog)</source>
        <translation>Chromium 网络审计（NetLog）</translation>
    </message>
    <message>
        <source>Includes sensitive network data, cookies and authentication information.</source>
        <translation>包含敏感的网络数据、Cookie 和身份验证信息。</translation>
    </message>
    <message>
        <source>Evidence options:</source>
        <translation>证据选项：</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>实时证据时间戳</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>控制采集期间对单项证据加盖时间戳。禁用时，证据将跳过 FreeTSA 和区块链时间戳；采集本身在最终完成时仍会加盖时间戳。</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>启用后，采集期间生成的每份证据报告都将在线保存，任何拥有报告中所印 URL 或二维码的人都可以获取。
证据报告包含您在在线用户资料中选择的证据所有者。
此选项不可撤销，因为撤销会破坏保管链的完整性，且指纹将不再匹配。
证据报告一经创建便无法再更改，否则整个证据的完整性将失效</translation>
    </message>
    <message>
        <source>Secure download</source>
        <translation>安全下载</translation>
    </message>
    <message>
        <source>Applies only to manual downloads (Download evidence). Video and files downloaded automatically as part of other evidence are not affected. Saves the file in a password-protected 7z archive with hidden file names. The password is included in the evidence report.</source>
        <translation>仅适用于手动下载（下载证据）。作为其他证据的一部分自动下载的视频和文件不受影响。文件将保存在受密码保护、隐藏文件名的 7z 归档中。密码包含在证据报告中。</translation>
    </message>
    <message>
        <source>Secure download password</source>
        <translation>安全下载密码</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>隐藏密码</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Domain &amp; System Artifacts collection:</source>
        <translation>域名与系统工件收集：</translation>
    </message>
    <message>
        <source>Automatic Tests</source>
        <translation>自动测试</translation>
    </message>
    <message>
        <source>Runs predefined time and geo related tests automatically before the acquisition.</source>
        <translation>在采集前自动运行预定义的时间和地理位置相关测试。</translation>
    </message>
    <message>
        <source>Fetch WHOIS Data</source>
        <translation>获取 WHOIS 数据</translation>
    </message>
    <message>
        <source>Collects WHOIS registration information for domains involved in the evidence.</source>
        <translation>收集证据所涉域名的 WHOIS 注册信息。</translation>
    </message>
    <message>
        <source>Save System Info</source>
        <translation>保存系统信息</translation>
    </message>
    <message>
        <source>Records system details such as OS, browser, hardware, and environment configuration.</source>
        <translation>记录操作系统、浏览器、硬件和环境配置等系统详细信息。</translation>
    </message>
    <message>
        <source>Save Certificates</source>
        <translation>保存证书</translation>
    </message>
    <message>
        <source>Captures SSL/TLS certificates used by visited websites to support authenticity verification.</source>
        <translation>捕获所访问网站使用的 SSL/TLS 证书，以支持真实性验证。</translation>
    </message>
    <message>
        <source>Advanced Resources Collection</source>
        <translation>高级资源收集</translation>
    </message>
    <message>
        <source>Performs an extended capture, including embedded resources, scripts, and linked content.</source>
        <translation>执行扩展捕获，包括嵌入的资源、脚本和链接内容。</translation>
    </message>
    <message>
        <source>Advanced Cookies Collection</source>
        <translation>高级 Cookie 收集</translation>
    </message>
    <message>
        <source>Captures a complete browser cookie timeline and stores full cookie metadata as acquisition evidence.</source>
        <translation>捕获完整的浏览器 Cookie 时间线，并将完整的 Cookie 元数据存储为采集证据。</translation>
    </message>
    <message>
        <source>Automatic Cookie Consent</source>
        <translation>自动 Cookie 同意</translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation>全部拒绝</translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation>全部接受</translation>
    </message>
    <message>
        <source>Browser &amp; Web Artifacts:</source>
        <translation>浏览器与网页工件：</translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP)</source>
        <translation>系统网络流量转储（PCAP）</translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR)</source>
        <translation>应用网络流量转储（HAR）</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>在线保存每份证据报告</translation>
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
        <translation>类型</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>AcquisitionWarnings</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>SETTINGS</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Expander</source>
        <translation>展开器</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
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
        <source>Enter Url Here</source>
        <translation>在此输入 URL</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>示例：%1</translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation>数据文件夹</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>需要重启</translation>
    </message>
    <message>
        <source>Display time zone</source>
        <translation>显示时区</translation>
    </message>
    <message>
        <source>Ask for evidence comments</source>
        <translation>询问证据备注</translation>
    </message>
    <message>
        <source>Video Downloader Module</source>
        <translation>视频下载模块</translation>
    </message>
    <message>
        <source>Current: %1  Latest: %2</source>
        <translation>当前：%1  最新：%2</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>⚠️ Important Notice: The use of this tool is entirely under your responsibility. The developers and distributors of this software do not encourage, support, or assume any liability for actions that violate applicable laws, copyright regulations, or the Terms of Service of any website. By continuing, you confirm that you will use this feature only for lawful and authorized purposes, such as downloading media that you own or that is publicly and freely available for download.</source>
        <translation>⚠️ 重要声明：使用本工具的一切后果完全由您自行承担。本软件的开发者和分发者不鼓励、不支持违反适用法律、版权法规或任何网站服务条款的行为，也不对此类行为承担任何责任。继续即表示您确认仅将此功能用于合法且经授权的目的，例如下载您拥有的媒体，或公开且可免费下载的媒体。</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <comment>All files (*)</comment>
        <translation>图像文件 (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Custom Report Image</source>
        <translation>自定义报告图片</translation>
    </message>
    <message>
        <source>Custom Report Title</source>
        <translation>自定义报告标题</translation>
    </message>
    <message>
        <source>Custom Report Subtitle</source>
        <translation>自定义报告副标题</translation>
    </message>
    <message>
        <source>System time</source>
        <translation>系统时间</translation>
    </message>
    <message>
        <source>Coordinated Universal Time</source>
        <translation>协调世界时</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>转到 URL</translation>
    </message>
</context>
<context>
    <name>ArchiveFailureText</name>
    <message>
        <source>An entry&apos;s data do not match the CRC-32 that the archive records: 0x%1 read, 0x%2 recorded</source>
        <translation>某条目的数据与归档记录的 CRC-32 不符：读取值 0x%1，记录值 0x%2</translation>
    </message>
    <message>
        <source>An entry holds %1 bytes where the archive records %2</source>
        <translation>某条目包含 %1 字节，而归档记录为 %2</translation>
    </message>
    <message>
        <source>The archive ends before the data it records</source>
        <translation>归档在其记录的数据之前就已结束</translation>
    </message>
    <message>
        <source>The archive is damaged</source>
        <translation>归档已损坏</translation>
    </message>
    <message>
        <source>An encrypted entry does not match its authentication code</source>
        <translation>某加密条目与其认证码不符</translation>
    </message>
    <message>
        <source>The archive library reports: %1</source>
        <translation>归档库报告：%1</translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>BATCH PROCESSING</source>
        <translation>批量处理</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>正在采集</translation>
    </message>
    <message>
        <source>Cancel (%1)</source>
        <translation>取消（%1）</translation>
    </message>
</context>
<context>
    <name>BlockChainItem</name>
    <message>
        <source>BlockChain Transaction ID:</source>
        <translation>区块链交易 ID：</translation>
    </message>
    <message>
        <source>Submitted Hash:</source>
        <translation>已提交的哈希值：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>The transaction has no identifier to copy yet.</source>
        <translation>该交易尚无可复制的标识符。</translation>
    </message>
    <message>
        <source>The transaction has no address to view yet.</source>
        <translation>该交易尚无可查看的地址。</translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation>未结案</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>已结案</translation>
    </message>
</context>
<context>
    <name>CaseClosure</name>
    <message>
        <source>CLOSE THE CASE</source>
        <translation>结案</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>内部案件 ID</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>输入内部案件 ID</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>内部案件名称</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>输入内部案件名称</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>Save Report Online</source>
        <translation>在线保存报告</translation>
    </message>
    <message>
        <source>When enabled generated Report will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.</source>
        <translation>启用后，生成的报告将在线保存，任何拥有报告中所印 URL 或二维码的人都可以获取。</translation>
    </message>
    <message>
        <source>Add Viewer</source>
        <translation>添加查看器</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CaseDetail</name>
    <message>
        <source>Case Package</source>
        <translation>案件包</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>External Case Details</source>
        <translation>外部案件详情</translation>
    </message>
    <message>
        <source>Internal Case Details</source>
        <translation>内部案件详情</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>包文件名：</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>SHA2_256 文件哈希值：</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>摘要文件名：</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Bulk</source>
        <translation>批量</translation>
    </message>
    <message>
        <source>Attached Files</source>
        <translation>附加文件</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>Case Package %1</source>
        <translation>案件包 %1</translation>
    </message>
</context>
<context>
    <name>CaseExport</name>
    <message>
        <source>The case id is not a valid folder name.</source>
        <translation>案件 ID 不是有效的文件夹名称。</translation>
    </message>
    <message>
        <source>The case package is missing.</source>
        <translation>案件包缺失。</translation>
    </message>
    <message>
        <source>The export folder could not be created.</source>
        <translation>无法创建导出文件夹。</translation>
    </message>
    <message>
        <source>The copied case package does not match the original.</source>
        <translation>复制的案件包与原件不一致。</translation>
    </message>
    <message>
        <source>The case or acquisition id is not a valid folder name.</source>
        <translation>案件或采集 ID 不是有效的文件夹名称。</translation>
    </message>
    <message>
        <source>The acquisition could not be taken out of the case package.</source>
        <translation>无法从案件包中取出该采集。</translation>
    </message>
    <message>
        <source>The acquisition archive or report is missing.</source>
        <translation>采集归档或报告缺失。</translation>
    </message>
    <message>
        <source>The acquisition package could not be created.</source>
        <translation>无法创建采集包。</translation>
    </message>
    <message>
        <source>The acquisition package did not pass its test.</source>
        <translation>采集包未通过测试。</translation>
    </message>
    <message>
        <source>The copied acquisition package did not pass its test.</source>
        <translation>复制的采集包未通过测试。</translation>
    </message>
    <message>
        <source>The case package was not exported: an import would refuse it (%1). The case&apos;s own package was not changed.</source>
        <translation>案件包未导出：导入会拒绝它（%1）。案件自身的包未被更改。</translation>
    </message>
    <message>
        <source>Nothing can be written to the export folder %1.</source>
        <translation>无法向导出文件夹 %1 写入任何内容。</translation>
    </message>
    <message>
        <source>The case package could not be copied to %1.</source>
        <translation>无法将案件包复制到 %1。</translation>
    </message>
    <message>
        <source>The acquisition package could not be copied to %1.</source>
        <translation>无法将采集包复制到 %1。</translation>
    </message>
</context>
<context>
    <name>CaseFileBlockchain</name>
    <message>
        <source>Blockchain timestamp</source>
        <translation>区块链时间戳</translation>
    </message>
    <message>
        <source>Blockchain timestamp disabled</source>
        <translation>区块链时间戳已禁用</translation>
    </message>
    <message>
        <source>Not timestamped</source>
        <translation>未加盖时间戳</translation>
    </message>
    <message>
        <source>Blockchain receipt does not match this file</source>
        <translation>区块链回执与此文件不匹配</translation>
    </message>
    <message>
        <source>Blockchain timestamp unavailable</source>
        <translation>区块链时间戳不可用</translation>
    </message>
    <message>
        <source>Submitted Hash (Summary SHA-256):</source>
        <translation>已提交的哈希值（摘要 SHA-256）：</translation>
    </message>
    <message>
        <source>Blockchain</source>
        <translation>区块链</translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation>交易 ID</translation>
    </message>
    <message>
        <source>Timestamped at: %1</source>
        <translation>时间戳时间：%1</translation>
    </message>
</context>
<context>
    <name>CaseFileStore</name>
    <message>
        <source>Operation cancelled. The original file was preserved.</source>
        <translation>操作已取消。原始文件已保留。</translation>
    </message>
    <message>
        <source>File saved, but its blockchain timestamp is unavailable.</source>
        <translation>文件已保存，但其区块链时间戳不可用。</translation>
    </message>
    <message>
        <source>Select a local file, not a web URL.</source>
        <translation>请选择本地文件，而非网页 URL。</translation>
    </message>
    <message>
        <source>The source file path must be absolute.</source>
        <translation>源文件路径必须是绝对路径。</translation>
    </message>
    <message>
        <source>A file already inside this case cannot be attached or removed as an original.</source>
        <translation>已在此案件中的文件不能作为原件附加或移除。</translation>
    </message>
    <message>
        <source>The comment is too large.</source>
        <translation>备注过长。</translation>
    </message>
    <message>
        <source>The source file is too large.</source>
        <translation>源文件过大。</translation>
    </message>
    <message>
        <source>Insufficient free space for the copy, ZIP and verification (three file copies plus 16 MiB required).</source>
        <translation>可用空间不足，无法完成复制、ZIP 打包和验证（需要三份文件副本的空间外加 16 MiB）。</translation>
    </message>
    <message>
        <source>Could not create a staging directory on the case volume.</source>
        <translation>无法在案件所在卷上创建暂存目录。</translation>
    </message>
    <message>
        <source>The staging directory must be on the case volume.</source>
        <translation>暂存目录必须位于案件所在卷上。</translation>
    </message>
    <message>
        <source>Could not prepare case file storage.</source>
        <translation>无法准备案件文件存储。</translation>
    </message>
    <message>
        <source>The source changed during copying; please try again.</source>
        <translation>复制期间源文件发生变化；请重试。</translation>
    </message>
    <message>
        <source>Copied file hashes do not match the source.</source>
        <translation>复制文件的哈希值与源文件不一致。</translation>
    </message>
    <message>
        <source>The case file ZIP could not be created or verified.</source>
        <translation>无法创建或验证案件文件 ZIP。</translation>
    </message>
    <message>
        <source>The archived file or metadata did not match the original copy.</source>
        <translation>归档文件或元数据与原始副本不一致。</translation>
    </message>
    <message>
        <source>The case storage path changed while copying.</source>
        <translation>复制期间案件存储路径发生变化。</translation>
    </message>
    <message>
        <source>Could not verify the staged summary before publication.</source>
        <translation>发布前无法验证暂存的摘要。</translation>
    </message>
    <message>
        <source>Could not identify the staged summary before publication.</source>
        <translation>发布前无法识别暂存的摘要。</translation>
    </message>
    <message>
        <source>The original could not be opened for identity-bound permanent deletion (unsupported platform or file in use): </source>
        <translation>无法打开原件以进行身份绑定的永久删除（平台不受支持或文件正在使用）：</translation>
    </message>
    <message>
        <source>The original could not be safely identified after publication.</source>
        <translation>发布后无法安全识别原件。</translation>
    </message>
    <message>
        <source>Case file operation failed: %1</source>
        <translation>案件文件操作失败：%1</translation>
    </message>
    <message>
        <source>Case file operation failed unexpectedly. The original was not intentionally removed.</source>
        <translation>案件文件操作意外失败。原件并未被有意移除。</translation>
    </message>
    <message>
        <source>Invalid case file name.</source>
        <translation>案件文件名无效。</translation>
    </message>
    <message>
        <source>The selected case file no longer exists.</source>
        <translation>所选案件文件已不存在。</translation>
    </message>
    <message>
        <source>
Already permanently deleted:
</source>
        <translation>
已永久删除：
</translation>
    </message>
    <message>
        <source>A case ID is required.</source>
        <translation>需要案件 ID。</translation>
    </message>
    <message>
        <source>The case directory must be an absolute, non-root directory.</source>
        <translation>案件目录必须是绝对路径且不能是根目录。</translation>
    </message>
    <message>
        <source>The case files lock path is linked.</source>
        <translation>案件文件锁路径是一个链接。</translation>
    </message>
    <message>
        <source>Another case file operation is already running.</source>
        <translation>另一项案件文件操作正在运行。</translation>
    </message>
    <message>
        <source>Copying file</source>
        <translation>正在复制文件</translation>
    </message>
    <message>
        <source>Verifying copied file</source>
        <translation>正在验证复制的文件</translation>
    </message>
    <message>
        <source>Packing file</source>
        <translation>正在打包文件</translation>
    </message>
    <message>
        <source>Verifying package</source>
        <translation>正在验证包</translation>
    </message>
    <message>
        <source>Verifying archived file</source>
        <translation>正在验证归档文件</translation>
    </message>
    <message>
        <source>Hashing package</source>
        <translation>正在计算包的哈希值</translation>
    </message>
    <message>
        <source>Publishing file</source>
        <translation>正在发布文件</translation>
    </message>
    <message>
        <source>Blockchain timestamp</source>
        <translation>区块链时间戳</translation>
    </message>
    <message>
        <source>Could not write copied file: %1</source>
        <translation>无法写入复制的文件：%1</translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation>无法读取文件：%1</translation>
    </message>
    <message>
        <source>File size changed while reading: %1</source>
        <translation>读取期间文件大小发生变化：%1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>Source file is missing, linked or not a regular file: %1</source>
        <translation>源文件缺失、是链接或不是常规文件：%1</translation>
    </message>
    <message>
        <source>The source filename is not supported or is too long: %1</source>
        <translation>源文件名不受支持或过长：%1</translation>
    </message>
    <message>
        <source>Could not open source file: %1</source>
        <translation>无法打开源文件：%1</translation>
    </message>
    <message>
        <source>Could not create the copied file: %1</source>
        <translation>无法创建复制的文件：%1</translation>
    </message>
    <message>
        <source>Could not flush the copied file: %1</source>
        <translation>无法将复制的文件写入磁盘：%1</translation>
    </message>
    <message>
        <source>Could not publish the case file summary without replacing another file: %1</source>
        <translation>无法在不替换其他文件的情况下发布案件文件摘要：%1</translation>
    </message>
    <message>
        <source>The published case file summary changed before completion: %1</source>
        <translation>已发布的案件文件摘要在完成前发生变化：%1</translation>
    </message>
    <message>
        <source>Could not publish the case file ZIP without replacing another file: %1</source>
        <translation>无法在不替换其他文件的情况下发布案件文件 ZIP：%1</translation>
    </message>
    <message>
        <source>The package was saved, but final metadata inspection failed: %1</source>
        <translation>包已保存，但最终元数据检查失败：%1</translation>
    </message>
    <message>
        <source>Package saved. Original retained: %1</source>
        <translation>包已保存。原件已保留：%1</translation>
    </message>
    <message>
        <source>
An incomplete case file entry was left unchanged for recovery: %1</source>
        <translation>
一个不完整的案件文件条目保持原样，以便恢复：%1</translation>
    </message>
    <message>
        <source>Package saved. Post-publication check failed: %1</source>
        <translation>包已保存。发布后检查失败：%1</translation>
    </message>
    <message>
        <source>Unrecognized or linked case file entry: %1</source>
        <translation>无法识别或为链接的案件文件条目：%1</translation>
    </message>
    <message>
        <source>Invalid case file summary: %1</source>
        <translation>案件文件摘要无效：%1</translation>
    </message>
    <message>
        <source>Case file summary identity/schema does not match: %1</source>
        <translation>案件文件摘要的标识/架构不匹配：%1</translation>
    </message>
    <message>
        <source>Missing or invalid hashes in summary: %1</source>
        <translation>摘要中的哈希值缺失或无效：%1</translation>
    </message>
    <message>
        <source>Invalid case file metadata: %1</source>
        <translation>案件文件元数据无效：%1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or has an unexpected size: %1</source>
        <translation>案件文件归档缺失、是链接或大小异常：%1</translation>
    </message>
    <message>
        <source>Unsupported case file entry was left unchanged: %1</source>
        <translation>不受支持的案件文件条目保持原样：%1</translation>
    </message>
    <message>
        <source>Case file names differ only by letter case and cannot be used safely: %1</source>
        <translation>案件文件名仅大小写不同，无法安全使用：%1</translation>
    </message>
    <message>
        <source>The selected case file has conflicting or unsafe paths; nothing was deleted: %1</source>
        <translation>所选案件文件的路径存在冲突或不安全；未删除任何内容：%1</translation>
    </message>
    <message>
        <source>Could not permanently delete managed file: %1</source>
        <translation>无法永久删除受管理的文件：%1</translation>
    </message>
    <message>
        <source>The case directory is missing or contains a symbolic link/junction: %1</source>
        <translation>案件目录缺失或包含符号链接/联接点：%1</translation>
    </message>
    <message>
        <source>The case files directory contains a symbolic link/junction: %1</source>
        <translation>案件文件目录包含符号链接/联接点：%1</translation>
    </message>
    <message>
        <source>The case files path is not a directory: %1</source>
        <translation>案件文件路径不是目录：%1</translation>
    </message>
    <message>
        <source>Could not create the case files directory: %1</source>
        <translation>无法创建案件文件目录：%1</translation>
    </message>
    <message>
        <source>A case file with this name already exists; it was not replaced: %1</source>
        <translation>已存在同名案件文件；未替换：%1</translation>
    </message>
    <message>
        <source>Summary is missing, unreadable or too large: %1</source>
        <translation>摘要缺失、无法读取或过大：%1</translation>
    </message>
    <message>
        <source>Could not read summary: %1</source>
        <translation>无法读取摘要：%1</translation>
    </message>
    <message>
        <source>Could not save summary: %1</source>
        <translation>无法保存摘要：%1</translation>
    </message>
    <message>
        <source>Summary read-back verification failed: %1</source>
        <translation>摘要回读验证失败：%1</translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or is not a file: %1</source>
        <translation>案件文件归档缺失、是链接或不是文件：%1</translation>
    </message>
    <message>
        <source>The removal could not be recorded in the case, so nothing was deleted: %1</source>
        <translation>无法在案件中记录此删除，因此未删除任何内容：%1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted, but its removal could not be recorded in the case: %2</source>
        <translation>“%1”在案件中的副本已被永久删除，但无法在案件中记录此删除：%2</translation>
    </message>
    <message>
        <source>
The removal could not be recorded in the case: %1</source>
        <translation>
无法在案件中记录此删除：%1</translation>
    </message>
    <message>
        <source>The case copy of &quot;%1&quot; was permanently deleted. Its removal is recorded in the case, and the case report lists it.</source>
        <translation>“%1”在案件中的副本已被永久删除。此删除已记录在案件中，案件报告会列出它。</translation>
    </message>
</context>
<context>
    <name>CaseFileTimestampDialog</name>
    <message>
        <source>Could not load blockchain viewer.</source>
        <translation>无法加载区块链查看器。</translation>
    </message>
</context>
<context>
    <name>CaseFilesModel</name>
    <message>
        <source>Please wait for the current file operation to finish.</source>
        <translation>请等待当前文件操作完成。</translation>
    </message>
    <message>
        <source>Files can only be changed in an open, idle case.</source>
        <translation>只能在已打开且空闲的案件中更改文件。</translation>
    </message>
    <message>
        <source>Preparing file operation...</source>
        <translation>正在准备文件操作...</translation>
    </message>
    <message>
        <source>File operation failed: %1</source>
        <translation>文件操作失败：%1</translation>
    </message>
    <message>
        <source>File operation failed unexpectedly. The original was preserved unless the verified import had already completed.</source>
        <translation>文件操作意外失败。除非经验证的导入已完成，否则原件已保留。</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>File operation stopped</source>
        <translation>文件操作已停止</translation>
    </message>
    <message>
        <source>Stopping safely...</source>
        <translation>正在安全停止...</translation>
    </message>
    <message>
        <source>The selected file is not listed in this case.</source>
        <translation>所选文件未列在此案件中。</translation>
    </message>
    <message>
        <source>Could not show the case file archive in the file manager: %1</source>
        <translation>无法在文件管理器中显示案件文件归档：%1</translation>
    </message>
</context>
<context>
    <name>CaseFilesPanel</name>
    <message>
        <source>Timestamp info</source>
        <translation>时间戳信息</translation>
    </message>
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
        <source>Unavailable</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>The file archive could not be shown in its folder.</source>
        <translation>无法在文件夹中显示文件归档。</translation>
    </message>
    <message>
        <source>The file could not be imported.</source>
        <translation>无法导入该文件。</translation>
    </message>
    <message>
        <source>The case file could not be removed.</source>
        <translation>无法移除该案件文件。</translation>
    </message>
    <message>
        <source>Warning: All files added here are saved in the case and will be accessible to anyone who receives the exported case.</source>
        <translation>警告：在此添加的所有文件都将保存在案件中，任何收到导出案件的人都可以访问。</translation>
    </message>
    <message>
        <source>Read-only. Open shows the file archive in its folder.</source>
        <translation>只读。“打开”将在文件夹中显示文件归档。</translation>
    </message>
    <message>
        <source>File changes are saved immediately.</source>
        <translation>文件更改会立即保存。</translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation>添加时间</translation>
    </message>
    <message>
        <source>Show file archive in folder</source>
        <translation>在文件夹中显示文件归档</translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation>删除文件</translation>
    </message>
    <message>
        <source>No files added yet. Drop files here or choose ADD FILES.</source>
        <translation>尚未添加文件。请将文件拖放到此处，或选择“添加文件”。</translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation>未添加文件。</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add case files</source>
        <translation>添加案件文件</translation>
    </message>
    <message>
        <source>ADD CASE FILE</source>
        <translation>添加案件文件</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Optional comment</source>
        <translation>备注（可选）</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>DELETE CASE FILE</source>
        <translation>删除案件文件</translation>
    </message>
    <message>
        <source>Permanently delete the case copy of &quot;%1&quot;? The original source file is not affected.</source>
        <translation>永久删除“%1”在案件中的副本？原始源文件不受影响。</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>CaseForm</name>
    <message>
        <source>ATTENTION</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Please enter batch URL`s!</source>
        <translation>请输入批量 URL！</translation>
    </message>
    <message>
        <source>EDIT CASE</source>
        <translation>编辑案件</translation>
    </message>
    <message>
        <source>NEW CASE CREATION</source>
        <translation>新建案件</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>FILES</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Internal Information:</source>
        <translation>内部信息：</translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation>内部案件 ID</translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation>输入内部案件 ID</translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation>内部案件名称</translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation>输入内部案件名称</translation>
    </message>
    <message>
        <source>Case Owner</source>
        <translation>案件负责人</translation>
    </message>
    <message>
        <source>type in Case Owner</source>
        <translation>输入案件负责人</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>输入备注</translation>
    </message>
    <message>
        <source>External Information:</source>
        <translation>外部信息：</translation>
    </message>
    <message>
        <source>External Case ID</source>
        <translation>外部案件 ID</translation>
    </message>
    <message>
        <source>type in External Case ID</source>
        <translation>输入外部案件 ID</translation>
    </message>
    <message>
        <source>External Case Name</source>
        <translation>外部案件名称</translation>
    </message>
    <message>
        <source>type in External Case Name</source>
        <translation>输入外部案件名称</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Bulk Pageshot Acquisition</source>
        <translation>批量页面截图采集</translation>
    </message>
    <message>
        <source>Dump Images</source>
        <translation>转储图片</translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation>下载视频</translation>
    </message>
    <message>
        <source>You need to set YT-DLP path in settings</source>
        <translation>您需要在设置中设置 yt-dlp 路径</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>type in URL`s</source>
        <translation>输入 URL</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>CREATE NEW CASE</source>
        <translation>创建新案件</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CaseImport</name>
    <message>
        <source>Invalid Case Archive</source>
        <translation>案件归档无效</translation>
    </message>
    <message>
        <source>Integrity Check Error</source>
        <translation>完整性检查错误</translation>
    </message>
    <message>
        <source>Case Files Import Error</source>
        <translation>案件文件导入错误</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>及其他 %1 项</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its time stamps do not prove it:
%1</source>
        <translation>注意！案件已导入，但其时间戳无法证明其完整性：
%1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be read: %1</source>
        <translation>无法读取 RFC 3161 时间戳：%1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify: %1</source>
        <translation>RFC 3161 时间戳验证未通过：%1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified: %1</source>
        <translation>无法验证 RFC 3161 时间戳：%1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp missing: %1</source>
        <translation>缺少 RFC 3161 时间戳：%1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its summary cannot be read: the hashes it records were not checked.</source>
        <translation>注意！案件已导入，但无法读取其摘要：其中记录的哈希值未经检查。</translation>
    </message>
    <message>
        <source>Untrusted Time-Stamp Authority</source>
        <translation>不受信任的时间戳机构</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust: %1, signed by %2 at %3</source>
        <translation>本机不信任的机构所签发的 RFC 3161 时间戳：%1，由 %2 于 %3 签名</translation>
    </message>
    <message>
        <source>Evidence file that its acquisition&apos;s hash list does not vouch for, left out of the case folder: %1</source>
        <translation>其采集的哈希列表无法担保的证据文件，未放入案件文件夹：%1</translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but files of it differ from what was sealed:
%1</source>
        <translation>注意！案件已导入，但其中的文件与封存时不一致：
%1</translation>
    </message>
</context>
<context>
    <name>CaseImportForm</name>
    <message>
        <source>PASSWORD NEEDED</source>
        <translation>需要密码</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation>输入密码</translation>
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
    <name>CaseImportRefusal</name>
    <message>
        <source>unsafe entry: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>不安全的条目：%1</translation>
    </message>
    <message>
        <source>entries that differ only in letter case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>仅大小写不同的条目：%1</translation>
    </message>
    <message>
        <source>the case&apos;s own name used as a folder: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>案件自身的名称被用作文件夹：%1</translation>
    </message>
    <message>
        <source>an entry named for another case: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>以另一案件命名的条目：%1</translation>
    </message>
    <message>
        <source>the package&apos;s name does not match the case that it holds: it is named for %1 and holds %2</source>
        <extracomment>%1 is the case that the package&apos;s file name names, %2 the case that the package holds.</extracomment>
        <translation>案件包的名称与其所含案件不符：它以 %1 命名，却包含 %2</translation>
    </message>
    <message>
        <source>an acquisition entry without an acquisition id or not at the root: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>缺少采集 ID 或不在根目录的采集条目：%1</translation>
    </message>
    <message>
        <source>the case database cannot be read</source>
        <translation>无法读取案件数据库</translation>
    </message>
    <message>
        <source>the case database holds other cases: %1</source>
        <extracomment>%1 lists the ids of the cases.</extracomment>
        <translation>案件数据库包含其他案件：%1</translation>
    </message>
    <message>
        <source>the acquisition records cannot be read</source>
        <translation>无法读取采集记录</translation>
    </message>
    <message>
        <source>an acquisition record of another acquisition: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>属于另一采集的记录：%1</translation>
    </message>
    <message>
        <source>the evidence records cannot be read</source>
        <translation>无法读取证据记录</translation>
    </message>
    <message>
        <source>an evidence id not in its form: %1</source>
        <extracomment>%1 is the id the record names.</extracomment>
        <translation>格式不正确的证据 ID：%1</translation>
    </message>
    <message>
        <source>%1 could not be extracted</source>
        <extracomment>%1 is an archive&apos;s file name.</extracomment>
        <translation>无法解压 %1</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is the package&apos;s file name, %2 the archive library&apos;s reason.</extracomment>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>the package&apos;s file name names no case: %1</source>
        <extracomment>%1 is the package&apos;s file name.</extracomment>
        <translation>案件包的文件名未指明任何案件：%1</translation>
    </message>
    <message>
        <source>the package lacks %1</source>
        <extracomment>%1 lists the names of the missing entries.</extracomment>
        <translation>案件包缺少 %1</translation>
    </message>
    <message>
        <source>an empty entry: %1</source>
        <extracomment>%1 is the entry&apos;s name in the package.</extracomment>
        <translation>空条目：%1</translation>
    </message>
    <message>
        <source>the package could not be read</source>
        <translation>无法读取案件包</translation>
    </message>
    <message>
        <source>an acquisition package without its database and evidence: %1</source>
        <extracomment>%1 is the acquisition package&apos;s file name.</extracomment>
        <translation>缺少数据库和证据的采集包：%1</translation>
    </message>
    <message>
        <source>an empty evidence package: %1</source>
        <extracomment>%1 is the evidence package&apos;s file name.</extracomment>
        <translation>空的证据包：%1</translation>
    </message>
</context>
<context>
    <name>CaseManager</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Verify case and acquisitions</source>
        <translation>验证案件和采集</translation>
    </message>
    <message>
        <source>Verify all acquisitions</source>
        <translation>验证所有采集</translation>
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>正在采集</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>正在准备采集审阅</translation>
    </message>
    <message>
        <source>CASES LIST</source>
        <translation>案件列表</translation>
    </message>
    <message>
        <source>New
Case</source>
        <translation>新建
案件</translation>
    </message>
    <message>
        <source>Import
Case</source>
        <translation>导入
案件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>ACQUISITIONS CONTAINED IN THE SELECTED CASE</source>
        <translation>所选案件中的采集</translation>
    </message>
    <message>
        <source>New Web
Acquisition</source>
        <translation>新建网页
采集</translation>
    </message>
    <message>
        <source>Live Mobile
Acquisition</source>
        <translation>实时移动设备
采集</translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation>屏幕采集</translation>
    </message>
    <message>
        <source>New Mail
Acquisition</source>
        <translation>新建邮件
采集</translation>
    </message>
    <message>
        <source>Verify integrity</source>
        <translation>验证完整性</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>EVIDENCE CONTAINED IN THE SELECTED ACQUISITION</source>
        <translation>所选采集中的证据</translation>
    </message>
    <message>
        <source>Email Evidences Collected:</source>
        <translation>已收集的邮件证据：</translation>
    </message>
    <message>
        <source>CASE DETAILS</source>
        <translation>案件详情</translation>
    </message>
    <message>
        <source>ACQUISITION DETAILS</source>
        <translation>采集详情</translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation>证据详情</translation>
    </message>
    <message>
        <source>The selected case is closed: only an open case takes new acquisitions.</source>
        <translation>所选案件已关闭：只有打开的案件才能添加新的采集。</translation>
    </message>
    <message>
        <source>Select an open case first.</source>
        <translation>请先选择一个打开的案件。</translation>
    </message>
    <message>
        <source>A verification or the clean-up after a review is running.</source>
        <translation>正在进行校验或审查后的清理。</translation>
    </message>
    <message>
        <source>A closed case is sealed and cannot be edited.</source>
        <translation>已关闭的案件已封存，无法编辑。</translation>
    </message>
    <message>
        <source>The files of this case cannot be written.</source>
        <translation>无法写入此案件的文件。</translation>
    </message>
    <message>
        <source>A closed case is sealed: files are added to an open case.</source>
        <translation>已关闭的案件已封存：文件只能添加到打开的案件。</translation>
    </message>
    <message>
        <source>The case is closed already.</source>
        <translation>案件已关闭。</translation>
    </message>
    <message>
        <source>An open case has no sealed package yet: close the case first.</source>
        <translation>打开的案件还没有封存包：请先关闭案件。</translation>
    </message>
    <message>
        <source>A closed case is sealed: its acquisitions cannot be deleted.</source>
        <translation>已关闭的案件已封存：其采集无法删除。</translation>
    </message>
    <message>
        <source>This acquisition is corrupted and cannot be reviewed.</source>
        <translation>此采集已损坏，无法审查。</translation>
    </message>
    <message>
        <source>An evidence export is running.</source>
        <translation>正在导出证据。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>A closed case is sealed in its package: export the package instead.</source>
        <translation>已关闭的案件封存在其包中：请改为导出该包。</translation>
    </message>
    <message>
        <source>This acquisition has no identifier to export it by.</source>
        <translation>此采集没有可用于导出的标识符。</translation>
    </message>
    <message>
        <source>Delete the case &quot;%1&quot; (%2) with its acquisitions and case files?</source>
        <translation>删除案件“%1”（%2）及其采集和案件文件？</translation>
    </message>
    <message>
        <source>Delete the acquisition &quot;%1&quot; (%2) with its evidence?</source>
        <translation>删除采集“%1”（%2）及其证据？</translation>
    </message>
</context>
<context>
    <name>CaseTable</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>No. Acq.</source>
        <translation>采集数</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Content altered</source>
        <translation>内容已篡改</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Wireshark is not found on your system. Network traffic will not be dumped. Do you want to download Wireshark?</source>
        <translation>在您的系统中未找到 Wireshark。将不会转储网络流量。是否下载 Wireshark？</translation>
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
        <source>Dont Show this again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>Confirmation</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>Confirmation2</name>
    <message>
        <source>CONFIRMATION</source>
        <translation>确认</translation>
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
    <name>ConfirmationWeb</name>
    <message>
        <source>CLOSE</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>ControlWelcome</name>
    <message>
        <source>Case
Manager</source>
        <translation>案件
管理器</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <source>Unable to load preview. Select the evidence again to retry.</source>
        <translation>无法加载预览。请重新选择该证据以重试。</translation>
    </message>
</context>
<context>
    <name>DetailValue</name>
    <message>
        <source>&lt;empty&gt;</source>
        <translation>&lt;空&gt;</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>adb could not list the devices.</source>
        <translation>adb 无法列出设备。</translation>
    </message>
    <message>
        <source>adb could not list the devices: %1</source>
        <translation>adb 无法列出设备：%1</translation>
    </message>
    <message>
        <source>adb was not found (%1). Install Android&apos;s adb to list and acquire devices.</source>
        <translation>未找到 adb（%1）。请安装 Android 的 adb 以列出和采集设备。</translation>
    </message>
</context>
<context>
    <name>DoH</name>
    <message>
        <source>ATTENTION</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>DoH setting error, please check Your servers!</source>
        <translation>DoH 设置错误，请检查您的服务器！</translation>
    </message>
    <message>
        <source>DNS over HTTPS</source>
        <translation>DNS over HTTPS</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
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
        <source>type in DNS Servers</source>
        <translation>输入 DNS 服务器</translation>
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
    <name>EditProxy</name>
    <message>
        <source>ATTENTION</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>This name already exists. Please enter a non-existing name.</source>
        <translation>此名称已存在。请输入一个不存在的名称。</translation>
    </message>
    <message>
        <source>ADD NEW PROXY</source>
        <translation>添加新代理</translation>
    </message>
    <message>
        <source>MODIFY PROXY</source>
        <translation>修改代理</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Proxy Name</source>
        <translation>代理名称</translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation>代理 IP：</translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation>代理 IP</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>代理端口</translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation>代理用户名</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>代理密码</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>代理类型</translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation>公网 IP</translation>
    </message>
    <message>
        <source>Exit Country</source>
        <translation>出口国家</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>测试连接</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>连接成功</translation>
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
    <name>EvidenceDetail</name>
    <message>
        <source>Evidence ID:</source>
        <translation>证据 ID：</translation>
    </message>
    <message>
        <source>Evidence Type:</source>
        <translation>证据类型：</translation>
    </message>
    <message>
        <source>Evidence Url:</source>
        <translation>证据 URL：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Investigator:</source>
        <translation>调查员：</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>Exit Country/IP:</source>
        <translation>出口国家/IP：</translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation>完成时间：</translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation>包文件名：</translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation>SHA2_256 文件哈希值：</translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation>摘要文件名：</translation>
    </message>
    <message>
        <source>Evidence Snapshot:</source>
        <translation>证据快照：</translation>
    </message>
    <message>
        <source>Left Browser Url:</source>
        <extracomment>The main view of the split window, which a mirrored (right-to-left) window shows on the right: a right-to-left language names it the right one, as the investigator saw it.</extracomment>
        <translation>左侧浏览器 URL：</translation>
    </message>
    <message>
        <source>Right Browser Url:</source>
        <extracomment>The split view, which a mirrored (right-to-left) window shows on the left: a right-to-left language names it the left one, as the investigator saw it.</extracomment>
        <translation>右侧浏览器 URL：</translation>
    </message>
</context>
<context>
    <name>EvidencePackageExport</name>
    <message>
        <source>The evidence package could not be exported to %1.</source>
        <translation>无法将证据包导出到 %1。</translation>
    </message>
</context>
<context>
    <name>EvidenceTable</name>
    <message>
        <source>Evidence ID</source>
        <translation>证据 ID</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>调查员</translation>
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
        <source>Date</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>ExpanderTestRun</name>
    <message numerus="yes">
        <source>The rule expanded %n element(s) of the page.</source>
        <translation>
            <numerusform>该规则展开了页面中的 %n 个元素。</numerusform>
        </translation>
    </message>
    <message>
        <source>The rule stopped with an error: %1</source>
        <translation>该规则因错误而停止：%1</translation>
    </message>
    <message>
        <source>The rule gave no answer: the expander script of the domain settings is missing or failed.</source>
        <translation>该规则没有返回结果：域名设置中的展开器脚本缺失或执行失败。</translation>
    </message>
</context>
<context>
    <name>IntegrityDialog</name>
    <message>
        <source>Pending</source>
        <translation>待处理</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>未检查</translation>
    </message>
    <message>
        <source>Altered</source>
        <translation>已篡改</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>已验证</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>不完整</translation>
    </message>
    <message>
        <source>Files checked: %1</source>
        <translation>已检查文件：%1</translation>
    </message>
    <message>
        <source>Verification could not start. Close any active acquisition or review and try again.</source>
        <translation>无法开始验证。请关闭所有正在进行的采集或审阅，然后重试。</translation>
    </message>
    <message>
        <source>Integrity verification</source>
        <translation>完整性验证</translation>
    </message>
    <message>
        <source>Archive password (if required)</source>
        <translation>归档密码（如需要）</translation>
    </message>
    <message>
        <source>Acquisition %1 of %2: %3</source>
        <translation>采集 %1/%2：%3</translation>
    </message>
    <message>
        <source>Preparing verification: %1</source>
        <translation>正在准备验证：%1</translation>
    </message>
    <message>
        <source>Acquisitions checked: %1 of %2</source>
        <translation>已检查采集：%1/%2</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Untrusted authority</source>
        <translation>不受信任的机构</translation>
    </message>
    <message>
        <source>No time stamp</source>
        <translation>无时间戳</translation>
    </message>
    <message>
        <source>The case package is protected by a password: type it to verify the case.</source>
        <translation>案件包受密码保护：请输入密码以验证案件。</translation>
    </message>
</context>
<context>
    <name>IntegrityVerifier</name>
    <message>
        <source>Temporary verification files could not be deleted: %1</source>
        <translation>无法删除临时验证文件：%1</translation>
    </message>
    <message>
        <source>The integrity status could not be saved. The result is available for this session only.</source>
        <translation>无法保存完整性状态。该结果仅在本次会话中可用。</translation>
    </message>
    <message>
        <source>Missing or invalid file</source>
        <translation>文件缺失或无效</translation>
    </message>
    <message>
        <source>File size mismatch (recorded / actual)</source>
        <translation>文件大小不一致（记录值/实际值）</translation>
    </message>
    <message>
        <source>Hash mismatch (recorded / actual)</source>
        <translation>哈希值不一致（记录值/实际值）</translation>
    </message>
    <message>
        <source>Original hash unavailable</source>
        <translation>原始哈希值不可用</translation>
    </message>
    <message>
        <source>Hash list unavailable</source>
        <translation>哈希列表不可用</translation>
    </message>
    <message>
        <source>Invalid hash list</source>
        <translation>哈希列表无效</translation>
    </message>
    <message>
        <source>File not recorded in the hash list</source>
        <translation>文件未记录在哈希列表中</translation>
    </message>
    <message>
        <source>Unsafe or duplicate archive entry</source>
        <translation>不安全或重复的归档条目</translation>
    </message>
    <message>
        <source>A valid archive password is required</source>
        <translation>需要有效的归档密码</translation>
    </message>
    <message>
        <source>Not enough temporary disk space</source>
        <translation>临时磁盘空间不足</translation>
    </message>
    <message>
        <source>Cannot create temporary verification files</source>
        <translation>无法创建临时验证文件</translation>
    </message>
    <message>
        <source>File could not be read</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>File changed during verification</source>
        <translation>文件在验证期间发生变化</translation>
    </message>
    <message>
        <source>Verification cancelled</source>
        <translation>验证已取消</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of the summary missing</source>
        <translation>缺少摘要的 RFC 3161 时间戳</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify for the summary</source>
        <translation>摘要的 RFC 3161 时间戳验证未通过</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified here</source>
        <translation>无法在此处验证 RFC 3161 时间戳</translation>
    </message>
    <message>
        <source>Archive could not be extracted</source>
        <translation>无法解压归档</translation>
    </message>
    <message>
        <source>Additional issues: %1</source>
        <translation>其他问题：%1</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of an authority that this machine does not trust</source>
        <translation>本机不信任的机构所签发的 RFC 3161 时间戳</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file (sealed / actual)</source>
        <translation>案件文件夹中的副本与封存的文件不一致（封存值/实际值）</translation>
    </message>
    <message>
        <source>The archive password is wrong</source>
        <translation>归档密码错误</translation>
    </message>
    <message>
        <source>%1 recorded: %2</source>
        <translation>%1 记录值：%2</translation>
    </message>
    <message>
        <source>%1 actual: %2</source>
        <translation>%1 实际值：%2</translation>
    </message>
    <message>
        <source>Chain of custody row %1: %2</source>
        <translation>保管链第 %1 行：%2</translation>
    </message>
    <message>
        <source>File named by the chain of custody is not in the package</source>
        <translation>保管链记录的文件不在包中</translation>
    </message>
    <message>
        <source>File differs from its chain-of-custody record (recorded / actual)</source>
        <translation>文件与其保管链记录不一致（记录值/实际值）</translation>
    </message>
    <message>
        <source>Evidence file named by no row of the chain of custody</source>
        <translation>保管链中没有任何一行记录的证据文件</translation>
    </message>
    <message>
        <source>The chain of custody could not be read</source>
        <translation>无法读取保管链</translation>
    </message>
    <message>
        <source>Sealed without an RFC 3161 time stamp</source>
        <translation>未加 RFC 3161 时间戳即已封存</translation>
    </message>
    <message>
        <source>Its blockchain time stamp failed too: %1</source>
        <translation>其区块链时间戳也失败了：%1</translation>
    </message>
</context>
<context>
    <name>KalventController</name>
    <message>
        <source>Checking...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>PROCESSED %1 of %2 next url: %3</source>
        <translation>已处理 %1/%2，下一个 URL：%3</translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation>正在采集</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>正在结案</translation>
    </message>
    <message>
        <source>CASE NOT CLOSED</source>
        <translation>案件未结案</translation>
    </message>
    <message>
        <source>The acquisition of the automated run was sealed, but its case %1 could not be closed: the case stays open and nothing was published.

%2</source>
        <translation>自动运行的采集已封存，但其案件 %1 无法结案：案件保持打开状态，未发布任何内容。

%2</translation>
    </message>
    <message>
        <source>Creating File Hashes
%1%</source>
        <translation>正在创建文件哈希值
%1%</translation>
    </message>
    <message>
        <source>Case hash list creation failed. Original files were preserved.</source>
        <translation>案件哈希列表创建失败。原始文件已保留。</translation>
    </message>
    <message>
        <source>Compressing Case
Archive %1%</source>
        <translation>正在压缩案件
归档 %1%</translation>
    </message>
    <message>
        <source>Case archive creation failed. Original files were preserved.</source>
        <translation>案件归档创建失败。原始文件已保留。</translation>
    </message>
    <message>
        <source>Calculating Archive
Hash...</source>
        <translation>正在计算归档
哈希值...</translation>
    </message>
    <message>
        <source>Creating Report...</source>
        <translation>正在生成报告...</translation>
    </message>
    <message>
        <source>Timestamping...</source>
        <translation>正在加盖时间戳...</translation>
    </message>
    <message>
        <source>Case package creation failed. Source files were preserved.</source>
        <translation>案件包创建失败。源文件已保留。</translation>
    </message>
    <message>
        <source>Compressing Case
%1%</source>
        <translation>正在压缩案件
%1%</translation>
    </message>
    <message>
        <source>Case package validation failed. Source files were preserved.</source>
        <translation>案件包验证失败。源文件已保留。</translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation>正在清理...</translation>
    </message>
    <message>
        <source>PLEASE WAIT</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been deleted.</source>
        <translation>另一项案件文件操作正在进行中。案件未被删除。</translation>
    </message>
    <message>
        <source>Loading data</source>
        <translation>正在加载数据</translation>
    </message>
    <message>
        <source>Reading Cases
%1%</source>
        <translation>正在读取案件
%1%</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Data folder does not exist! Please check settings.</source>
        <translation>数据文件夹不存在！请检查设置。</translation>
    </message>
    <message>
        <source>Please wait for the case file operation to finish, or cancel it first.</source>
        <translation>请等待案件文件操作完成，或先取消该操作。</translation>
    </message>
    <message>
        <source>Unable to load comment. Select the evidence again to retry.</source>
        <translation>无法加载备注。请重新选择该证据以重试。</translation>
    </message>
    <message>
        <source>The case id is not a valid folder name. The case has not been closed.</source>
        <translation>案件 ID 不是有效的文件夹名称。案件未结案。</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been closed.</source>
        <translation>另一项案件文件操作正在进行中。案件未结案。</translation>
    </message>
    <message>
        <source>CASE CLOSURE INTERRUPTED</source>
        <translation>结案被中断</translation>
    </message>
    <message>
        <source>An earlier closure of this case was interrupted and could not be finished or undone. Nothing was changed.
%1</source>
        <translation>此案件先前的结案被中断，且无法完成或撤销。未做任何更改。
%1</translation>
    </message>
    <message>
        <source>CASE CLOSED</source>
        <translation>案件已结案</translation>
    </message>
    <message>
        <source>An interrupted closure of this case was finished; its package is complete.
File: %1</source>
        <translation>此案件被中断的结案已完成；其案件包完整。
文件：%1</translation>
    </message>
    <message>
        <source>CASE NOT OPEN</source>
        <translation>案件未打开</translation>
    </message>
    <message>
        <source>Only an open case can be closed. This case is &quot;%1&quot;; nothing was changed.</source>
        <translation>只有已打开的案件才能结案。此案件的状态为“%1”；未做任何更改。</translation>
    </message>
    <message>
        <source>NOT ENOUGH SPACE</source>
        <translation>空间不足</translation>
    </message>
    <message>
        <source>RFC 3161 time stamp</source>
        <translation>RFC 3161 时间戳</translation>
    </message>
    <message>
        <source>blockchain time stamp</source>
        <translation>区块链时间戳</translation>
    </message>
    <message>
        <source>The inner payload metadata was unavailable; the ZIP comment was omitted.</source>
        <translation>内部载荷元数据不可用；已省略 ZIP 注释。</translation>
    </message>
    <message>
        <source>The case report could not be made: %1. The case was not closed; original files were preserved.</source>
        <translation>无法生成案件报告：%1。案件未结案；原始文件已保留。</translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <translation>缺少：%1。</translation>
    </message>
    <message>
        <source>The case was saved successfully, but its ZIP comment could not be added.
File: %1
%2</source>
        <translation>案件已成功保存，但无法添加其 ZIP 注释。
文件：%1
%2</translation>
    </message>
    <message>
        <source>The case was saved successfully, but a time stamp could not be obtained.
File: %1</source>
        <translation>案件已成功保存，但无法获取时间戳。
文件：%1</translation>
    </message>
    <message>
        <source>CASE CLOSED WITH WARNING</source>
        <translation>案件已结案（有警告）</translation>
    </message>
    <message>
        <source>
Case %1: %2.
The record is kept as %3.</source>
        <translation>
案件 %1：%2。
该记录保存为 %3。</translation>
    </message>
    <message>
        <source>An interrupted closure could not be finished or undone; its files were left as they are.
%1</source>
        <translation>被中断的结案无法完成或撤销；其文件保持原样。
%1</translation>
    </message>
    <message>
        <source>CASE NEEDS ATTENTION</source>
        <translation>案件需要注意</translation>
    </message>
    <message>
        <source>The record of an interrupted closure did not match its case, so nothing of the case was changed and the record was set aside. Check the case before you close it.
%1</source>
        <translation>被中断结案的记录与其案件不匹配，因此未更改该案件的任何内容，并已将该记录搁置。请在结案前检查该案件。
%1</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 cannot be read, so the case cannot be closed; nothing was changed.
%2
Set the record aside to close the case again: it is kept under another name.</source>
        <translation>无法读取案件 %1 被中断结案的记录，因此无法结案；未做任何更改。
%2
将该记录搁置后即可再次结案：该记录将以另一个名称保留。</translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The record was not set aside.</source>
        <translation>另一项案件文件操作正在进行中。该记录未被搁置。</translation>
    </message>
    <message>
        <source>NOTHING SET ASIDE</source>
        <translation>未搁置任何记录</translation>
    </message>
    <message>
        <source>Case %1 has no record of an interrupted closure.</source>
        <translation>案件 %1 没有被中断结案的记录。</translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 can be read now; the next closure of the case resolves it.</source>
        <translation>案件 %1 被中断结案的记录现在可以读取；下次结案时将予以处理。</translation>
    </message>
    <message>
        <source>RECORD SET ASIDE</source>
        <translation>记录已搁置</translation>
    </message>
    <message>
        <source>The record of the interrupted closure of case %1 is kept as %2; nothing else was changed. Check the case before you close it.</source>
        <translation>案件 %1 被中断结案的记录已保存为 %2；未更改其他任何内容。请在结案前检查该案件。</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>导入错误</translation>
    </message>
    <message>
        <source>Open Case Archive</source>
        <translation>打开案件归档</translation>
    </message>
    <message>
        <source>Case Archive (*.zip)</source>
        <translation>案件归档 (*.zip)</translation>
    </message>
    <message>
        <source>Importing Case</source>
        <translation>正在导入案件</translation>
    </message>
    <message>
        <source>Invalid Case Archive</source>
        <translation>案件归档无效</translation>
    </message>
    <message>
        <source>Extracting
%1%</source>
        <translation>正在解压
%1%</translation>
    </message>
    <message>
        <source>The case package was refused and nothing of it was imported: %1</source>
        <translation>案件包被拒绝，未导入其中任何内容：%1</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Exporting case</source>
        <translation>正在导出案件</translation>
    </message>
    <message>
        <source>Exporting acquisition</source>
        <translation>正在导出采集</translation>
    </message>
    <message>
        <source>Exporting evidence package</source>
        <translation>正在导出证据包</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>This command is not available in this version.</source>
        <translation>此版本不提供该命令。</translation>
    </message>
    <message>
        <source>Creating Forensic
Acquisition Package</source>
        <translation>正在创建取证
采集包</translation>
    </message>
    <message>
        <source>ACQUISITION RECOVERY REQUIRED</source>
        <translation>需要恢复采集</translation>
    </message>
    <message>
        <source>The acquisition database is missing. Original files were preserved, and the acquisition remains listed as corrupted so it can be recovered or removed explicitly.</source>
        <translation>采集数据库缺失。原始文件已保留，该采集仍标记为已损坏，以便进行恢复或明确删除。</translation>
    </message>
    <message>
        <source>Removing Temporary Domain Data</source>
        <translation>正在删除临时域名数据</translation>
    </message>
    <message>
        <source>Creating Archive
%1%</source>
        <translation>正在创建归档
%1%</translation>
    </message>
    <message>
        <source>Creating Report</source>
        <translation>正在生成报告</translation>
    </message>
    <message>
        <source>The acquisition archive could not be created. Original acquisition files were preserved.</source>
        <translation>无法创建采集归档。原始采集文件已保留。</translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGING FAILED</source>
        <translation>采集打包失败</translation>
    </message>
    <message>
        <source>ACQUISITION FINALIZATION FAILED</source>
        <translation>采集最终处理失败</translation>
    </message>
    <message>
        <source>The acquisition could not be finalized. Original evidence packages and source files were preserved, and the acquisition remains listed as corrupted for recovery.</source>
        <translation>无法完成采集的最终处理。原始证据包和源文件已保留，该采集仍标记为已损坏，以便恢复。</translation>
    </message>
    <message>
        <source>Temporary domain data could not be removed, but the acquisition was archived successfully. The retained temporary data will be removed after review if possible, or it can be removed after closing the application.
%1</source>
        <translation>无法删除临时域名数据，但采集已成功归档。保留的临时数据将在审阅后尽可能删除，也可在关闭应用程序后删除。
%1</translation>
    </message>
    <message>
        <source>Acquisition: %1

Saved archive:
%2</source>
        <translation>采集：%1

已保存的归档：
%2</translation>
    </message>
    <message>
        <source>

Packaging error report inside the archive:
%1</source>
        <translation>

归档内的打包错误报告：
%1</translation>
    </message>
    <message>
        <source>

Acquisition error log:
%1</source>
        <translation>

采集错误日志：
%1</translation>
    </message>
    <message>
        <source>ACQUISITION COMPLETED WITH WARNINGS</source>
        <translation>采集已完成，但有警告</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>所选窗口不可用。请选择其他应用程序。</translation>
    </message>
    <message>
        <source>Acquisition could not start</source>
        <translation>无法开始采集</translation>
    </message>
    <message>
        <source>The acquisition startup connection could not be created. Please try starting the acquisition again.</source>
        <translation>无法建立采集启动连接。请重新尝试开始采集。</translation>
    </message>
    <message>
        <source>The selected application or screen could not be recorded. Try again or select another source.</source>
        <translation>无法录制所选应用程序或屏幕。请重试或选择其他来源。</translation>
    </message>
    <message>
        <source>A screen acquisition is already starting. Please wait.</source>
        <translation>屏幕采集正在启动。请稍候。</translation>
    </message>
    <message>
        <source>The failed acquisition files could not be removed. Please try again.</source>
        <translation>无法删除失败采集的文件。请重试。</translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation>采集正在进行中。请先在 Quorvex 中完成采集，再关机、重启或注销。</translation>
    </message>
    <message>
        <source>Acquisition cancelled</source>
        <translation>采集已取消</translation>
    </message>
    <message>
        <source>Cleaning Up Previous Acquisition Review</source>
        <translation>正在清理上一次采集审阅</translation>
    </message>
    <message>
        <source>REVIEW REFUSED</source>
        <translation>审阅被拒绝</translation>
    </message>
    <message>
        <source>Browsing Acquisition</source>
        <translation>正在浏览采集</translation>
    </message>
    <message>
        <source>This acquisition was packaged with warnings. Only available evidence and retained files can be shown; the review may be incomplete. Original source files and packages have been preserved. See %1 inside the acquisition ZIP for packaging details.</source>
        <translation>此采集在打包时出现警告。只能显示可用的证据和保留的文件；审阅可能不完整。原始源文件和包已保留。有关打包详情，请参阅采集 ZIP 中的 %1。</translation>
    </message>
    <message>
        <source>

%1 package extraction issue(s) occurred. Exact paths and reasons are recorded in the application log.</source>
        <translation>

发生了 %1 个包解压问题。确切路径和原因已记录在应用程序日志中。</translation>
    </message>
    <message>
        <source>INCOMPLETE ACQUISITION REVIEW</source>
        <translation>采集审阅不完整</translation>
    </message>
    <message>
        <source>Cancelling Acquisition Review</source>
        <translation>正在取消采集审阅</translation>
    </message>
    <message>
        <source>Acquisition Review Cleanup Failed</source>
        <translation>采集审阅清理失败</translation>
    </message>
    <message>
        <source>CLEANUP ERROR</source>
        <translation>清理错误</translation>
    </message>
    <message>
        <source>Acquisition review files could not be cleaned up. Please close the application and try again.</source>
        <translation>无法清理采集审阅文件。请关闭应用程序后重试。</translation>
    </message>
    <message>
        <source>Finishing Acquisition Review</source>
        <translation>正在完成采集审阅</translation>
    </message>
    <message>
        <source>Acquisition review cleanup is still in progress. Please try again shortly.</source>
        <translation>采集审阅清理仍在进行中。请稍后重试。</translation>
    </message>
    <message>
        <source>The package %1 was refused and nothing of it was unpacked: %2</source>
        <translation>包 %1 被拒绝，未解压其中任何内容：%2</translation>
    </message>
    <message>
        <source>Extracting Case
%1</source>
        <translation>正在解压案件
%1</translation>
    </message>
    <message>
        <source>Extracting Acquisition
%1%</source>
        <translation>正在解压采集
%1%</translation>
    </message>
    <message>
        <source>Extracting Evidence
%1 of %2 - %3%</source>
        <translation>正在解压证据
%1/%2 - %3%</translation>
    </message>
    <message>
        <source>The evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>无法解压证据包。仍将显示可用的保留文件。</translation>
    </message>
    <message>
        <source>The inner evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>无法解压内部证据归档。其预览或文件可能不可用。</translation>
    </message>
    <message>
        <source>Extracting Mail
%1 of %2 - %3%</source>
        <translation>正在解压邮件
%1/%2 - %3%</translation>
    </message>
    <message>
        <source>The mail evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation>无法解压邮件证据包。仍将显示可用的保留文件。</translation>
    </message>
    <message>
        <source>The inner mail evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation>无法解压内部邮件证据归档。其预览或文件可能不可用。</translation>
    </message>
    <message>
        <source>EXPORT FINISHED</source>
        <translation>导出完成</translation>
    </message>
    <message>
        <source>The case package was written to:
%1</source>
        <translation>案件包已写入：
%1</translation>
    </message>
    <message>
        <source>The acquisition package was written to:
%1</source>
        <translation>采集包已写入：
%1</translation>
    </message>
    <message>
        <source>The evidence package was written to:
%1</source>
        <translation>证据包已写入：
%1</translation>
    </message>
    <message>
        <source>Review could not start</source>
        <translation>无法启动审阅</translation>
    </message>
    <message>
        <source>The browser could not be started. Please try opening the acquisition again.</source>
        <translation>无法启动浏览器。请重新打开该采集。</translation>
    </message>
    <message>
        <source>Case archive creation failed: an import would refuse it (%1). Original files were preserved.</source>
        <translation>案件归档创建失败：导入会拒绝它（%1）。原始文件已保留。</translation>
    </message>
    <message>
        <source>Review ended unexpectedly</source>
        <translation>审阅意外结束</translation>
    </message>
    <message>
        <source>The review window ended unexpectedly. The acquisition&apos;s files are untouched: a review only reads them. You can open the review again.</source>
        <translation>审阅窗口意外结束。该采集的文件未被改动：审阅只读取这些文件。您可以重新打开审阅。</translation>
    </message>
    <message>
        <source>The import&apos;s working folder could not be created.</source>
        <translation>无法创建导入的工作文件夹。</translation>
    </message>
    <message>
        <source>The export&apos;s working folder could not be created.</source>
        <translation>无法创建导出的工作文件夹。</translation>
    </message>
    <message>
        <source>You need at least %1 MiB free space on your drive</source>
        <translation>您的磁盘上至少需要 %1 MiB 可用空间</translation>
    </message>
    <message>
        <source>CASE EXPORT FAILED</source>
        <translation>案件导出失败</translation>
    </message>
    <message>
        <source>ACQUISITION EXPORT FAILED</source>
        <translation>采集导出失败</translation>
    </message>
    <message>
        <source>EVIDENCE EXPORT FAILED</source>
        <translation>证据导出失败</translation>
    </message>
    <message>
        <source>INTERRUPTED ACQUISITION NOT SEALED</source>
        <translation>中断的采集未封存</translation>
    </message>
    <message>
        <source>An acquisition that was interrupted when the case manager ended cannot be sealed: its record %1 cannot be read (%2). Its files were left as they are.</source>
        <translation>因案件管理器结束而中断的采集无法封存：无法读取其记录 %1（%2）。其文件保持原样。</translation>
    </message>
    <message>
        <source>Sealing an Interrupted Acquisition</source>
        <translation>正在封存中断的采集</translation>
    </message>
    <message>
        <source>Waiting for the Browser of an Interrupted Acquisition to End</source>
        <translation>正在等待中断采集的浏览器结束</translation>
    </message>
    <message>
        <source>ACQUISITION NOT SEALED</source>
        <translation>采集未封存</translation>
    </message>
    <message>
        <source>An acquisition of this case is not sealed yet: its browser or its sealing still runs, or the case manager ended before it was sealed and seals it at its next start. The case has not been closed.
%1</source>
        <translation>此案件的一项采集尚未封存：其浏览器或封存仍在运行，或者案件管理器在封存前已结束，将在下次启动时封存它。案件未结案。
%1</translation>
    </message>
    <message>
        <source>Comparing %1 with its seal
%2%</source>
        <translation>正在将 %1 与其封存记录比对
%2%</translation>
    </message>
    <message>
        <source>Acquisition %1:</source>
        <translation>采集 %1：</translation>
    </message>
    <message>
        <source>Files of an acquisition of this case differ from what its sealing recorded, or cannot be compared with it. The case has not been closed and nothing of it was changed.
%1</source>
        <translation>本案件中某个采集的文件与其封存时记录的内容不一致，或无法与之比对。案件未结案，其中的任何内容均未更改。
%1</translation>
    </message>
    <message>
        <source>The case that you are trying to import is already in your case manager.
Remove that case before you try again.</source>
        <translation>您要导入的案件已在案件管理器中。
请先删除该案件，然后再试。</translation>
    </message>
</context>
<context>
    <name>KalventTextField</name>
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
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Please enter %1</source>
        <translation>请输入%1</translation>
    </message>
</context>
<context>
    <name>LateCustodyRows</name>
    <message>
        <source>The chain of custody could not record %1: %2</source>
        <translation>保管链无法记录 %1：%2</translation>
    </message>
    <message>
        <source>The user-activity logs of the chain of custody could not be continued with the rows that the case manager adds after the session: %1</source>
        <translation>无法将案件管理器在会话结束后添加的行续写到保管链的用户活动日志中：%1</translation>
    </message>
</context>
<context>
    <name>MailAcquisitionForm</name>
    <message>
        <source>ATTENTION</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Please enter mail server!</source>
        <translation>请输入邮件服务器！</translation>
    </message>
    <message>
        <source>Please enter mail user!</source>
        <translation>请输入邮件用户！</translation>
    </message>
    <message>
        <source>Please enter mail password!</source>
        <translation>请输入邮件密码！</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Connection Successful</source>
        <translation>连接成功</translation>
    </message>
    <message>
        <source>NEW MAIL ACQUISITION (BETA)</source>
        <translation>新建邮件采集（测试版）</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>采集 ID</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>输入采集 ID</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>调查员</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>输入调查员</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>采集名称</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>输入采集名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>输入备注</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>type in server</source>
        <translation>输入服务器</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>type in port</source>
        <translation>输入端口</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>type in user name</source>
        <translation>输入用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>type in password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>采集选项：</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>视频录制</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>在线保存每份证据报告</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>启用后，采集期间生成的每份证据报告都将在线保存，任何拥有报告中所印 URL 或二维码的人都可以获取。
证据报告包含您在在线用户资料中选择的证据所有者。
此选项不可撤销，因为撤销会破坏保管链的完整性，且指纹将不再匹配。
证据报告一经创建便无法再更改，否则整个证据的完整性将失效</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>实时证据时间戳</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>控制采集期间对单项证据加盖时间戳。禁用时，证据将跳过 FreeTSA 和区块链时间戳；采集本身在最终完成时仍会加盖时间戳。</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>开始新采集</translation>
    </message>
    <message>
        <source>Login Refused</source>
        <translation>登录被拒绝</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Dear User, a minimum of 8GB ram and 4 cores are required to run this Application. Your actual resources are: %2 GB ram and %1 cores.</source>
        <translation>尊敬的用户，运行本应用程序至少需要 8GB 内存和 4 个核心。您当前的资源为：%2 GB 内存和 %1 个核心。</translation>
    </message>
    <message>
        <source>Only one instance allowed</source>
        <translation>仅允许运行一个实例</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>无互联网连接</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>MobileAcquisitionForm</name>
    <message>
        <source>ACQUISITION COULD NOT START</source>
        <translation>无法开始采集</translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation>所选窗口不可用。请选择其他应用程序。</translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation>请选择设备！</translation>
    </message>
    <message>
        <source>NEW SCREEN ACQUISITION</source>
        <translation>新建屏幕采集</translation>
    </message>
    <message>
        <source>NEW ANDROID MOBILE LIVE ACQUISITION (BETA)</source>
        <translation>新建 Android 移动设备实时采集（测试版）</translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation>采集 ID</translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation>输入采集 ID</translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation>调查员</translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation>输入调查员</translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation>采集名称</translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation>输入采集名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation>输入备注</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>整个屏幕</translation>
    </message>
    <message>
        <source>Screen region</source>
        <translation>屏幕区域</translation>
    </message>
    <message>
        <source>Application window</source>
        <translation>应用程序窗口</translation>
    </message>
    <message>
        <source>Change region</source>
        <translation>更改区域</translation>
    </message>
    <message>
        <source>Select region</source>
        <translation>选择区域</translation>
    </message>
    <message>
        <source>Capture source</source>
        <translation>捕获来源</translation>
    </message>
    <message>
        <source>Compatible mobile device</source>
        <translation>兼容的移动设备</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation>采集选项：</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>视频录制</translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation>在线保存每份证据报告</translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation>启用后，采集期间生成的每份证据报告都将在线保存，任何拥有报告中所印 URL 或二维码的人都可以获取。
证据报告包含您在在线用户资料中选择的证据所有者。
此选项不可撤销，因为撤销会破坏保管链的完整性，且指纹将不再匹配。
证据报告一经创建便无法再更改，否则整个证据的完整性将失效</translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation>实时证据时间戳</translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation>控制采集期间对单项证据加盖时间戳。禁用时，证据将跳过 FreeTSA 和区块链时间戳；采集本身在最终完成时仍会加盖时间戳。</translation>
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
        <translation>通过 USB 将 Android 连接到 PC 的快速步骤：
1. 启用开发者模式：
• 进入“设置”→“关于手机”→“版本号”→点按 7 次。
• 如有提示，请输入密码。
2. 启用 USB 调试：
• 返回“设置”→“系统”→“开发者选项”→打开“USB 调试”。
3. 将手机连接到 PC：
• 使用 USB 数据线。
• 在手机的 USB 调试提示中点按“允许”。</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation>开始新采集</translation>
    </message>
    <message>
        <source>Select the screen region to record before starting the acquisition.</source>
        <translation>开始采集前，请选择要录制的屏幕区域。</translation>
    </message>
    <message>
        <source>Select the application window to record before starting the acquisition.</source>
        <translation>开始采集前，请选择要录制的应用程序窗口。</translation>
    </message>
    <message>
        <source>%1 (cannot be recorded)</source>
        <translation>%1（无法录制）</translation>
    </message>
    <message>
        <source>Region: %1 pixels, its top left corner at %2 on the screen</source>
        <translation>区域：%1 像素，左上角位于屏幕上的 %2</translation>
    </message>
    <message>
        <source>This window does not name its process (it has no %1), so the recording could not tell it from a window that later takes its place: it cannot be recorded. Record the screen region it covers instead.</source>
        <translation>此窗口未标明其所属进程（没有 %1），录制无法将它与之后占用其位置的窗口区分开：无法录制它。请改为录制它所覆盖的屏幕区域。</translation>
    </message>
</context>
<context>
    <name>OsintEditor</name>
    <message>
        <source>Domain</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>ADD NEW</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>Enter Domain Here</source>
        <translation>在此输入域名</translation>
    </message>
    <message>
        <source>HTML Tag Name</source>
        <translation>HTML 标签名称</translation>
    </message>
    <message>
        <source>Enter HTML Tag Here</source>
        <translation>在此输入 HTML 标签</translation>
    </message>
    <message>
        <source>Regex</source>
        <translation>正则表达式</translation>
    </message>
    <message>
        <source>Enter Regex here one per line</source>
        <translation>在此输入正则表达式，每行一个</translation>
    </message>
    <message>
        <source>Save the Domain</source>
        <translation>保存域名</translation>
    </message>
    <message>
        <source>Delete the expander rule of the domain &quot;%1&quot;?</source>
        <translation>删除域名“%1”的展开器规则？</translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>External Proxy Settings:</source>
        <translation>外部代理设置：</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation>代理 IP：</translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation>代理 IP</translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation>代理端口</translation>
    </message>
    <message>
        <source>type in Proxy Port</source>
        <translation>输入代理端口</translation>
    </message>
    <message>
        <source>Proxy User Name</source>
        <translation>代理用户名</translation>
    </message>
    <message>
        <source>type in Proxy User Name</source>
        <translation>输入代理用户名</translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation>代理密码</translation>
    </message>
    <message>
        <source>type in Proxy Password</source>
        <translation>输入代理密码</translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation>代理类型</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>测试连接</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation>连接成功</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>USE THIS PROXY</source>
        <translation>使用此代理</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
</context>
<context>
    <name>ProxyManager</name>
    <message>
        <source>ATTENTION</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Proxies</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add a new proxy to the list</source>
        <translation>向列表中添加新代理</translation>
    </message>
    <message>
        <source>Edit selected proxy</source>
        <translation>编辑所选代理</translation>
    </message>
    <message>
        <source>Deletes selected proxy from the list</source>
        <translation>从列表中删除所选代理</translation>
    </message>
    <message>
        <source>Delete the proxy &quot;%1&quot; (%2)?</source>
        <translation>删除代理“%1”（%2）？</translation>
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
        <source>Device ID</source>
        <translation>设备 ID</translation>
    </message>
</context>
<context>
    <name>ReportCustomization</name>
    <message>
        <source>Could not create the report preview.</source>
        <translation>无法创建报告预览。</translation>
    </message>
    <message>
        <source>The selected image could not be loaded.</source>
        <translation>无法加载所选图片。</translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation>采集</translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation>证据</translation>
    </message>
    <message>
        <source>Refresh Preview</source>
        <translation>刷新预览</translation>
    </message>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>无法加载 PDF 预览。</translation>
    </message>
    <message>
        <source>The report preview is no longer available.</source>
        <translation>报告预览已不可用。</translation>
    </message>
    <message>
        <source>Could not open the report preview.</source>
        <translation>无法打开报告预览。</translation>
    </message>
    <message>
        <source>Save Report Preview</source>
        <translation>保存报告预览</translation>
    </message>
    <message>
        <source>Could not save the report preview.</source>
        <translation>无法保存报告预览。</translation>
    </message>
    <message>
        <source>Save Preview</source>
        <translation>保存预览</translation>
    </message>
    <message>
        <source>The preview is being made.</source>
        <translation>正在生成预览。</translation>
    </message>
    <message>
        <source>Tick &quot;%1&quot; to give the report header an image, a title and a subtitle of your own.</source>
        <translation>勾选“%1”，即可为报告页眉设置您自己的图片、标题和副标题。</translation>
    </message>
</context>
<context>
    <name>ReportPdfPreview</name>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation>无法加载 PDF 预览。</translation>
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
    <name>SealedCopies</name>
    <message>
        <source>The values shown here are read from the copy in the case folder, not from the sealed package.</source>
        <translation>此处显示的值读取自案件文件夹中的副本，而非封存的包。</translation>
    </message>
    <message>
        <source>Copy in the case folder differs from the sealed file: %1</source>
        <translation>案件文件夹中的副本与封存的文件不一致：%1</translation>
    </message>
    <message>
        <source>At the last integrity check, the copy in the case folder differed from the sealed file: %1</source>
        <translation>上次完整性验证时，案件文件夹中的副本与封存的文件不一致：%1</translation>
    </message>
    <message>
        <source>The copy is no longer in the case folder.</source>
        <translation>副本已不在案件文件夹中。</translation>
    </message>
    <message>
        <source>The copy matches the sealed file now; the next integrity check will clear the mark.</source>
        <translation>副本现在与封存的文件一致；下次完整性验证将清除该标记。</translation>
    </message>
    <message>
        <source>SHA2_256 of the sealed file: %1</source>
        <translation>封存文件的 SHA2_256：%1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy at the check: %1</source>
        <translation>验证时副本的 SHA2_256：%1</translation>
    </message>
    <message>
        <source>SHA2_256 of the copy now: %1</source>
        <translation>副本当前的 SHA2_256：%1</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Processing</source>
        <translation>正在处理</translation>
    </message>
    <message>
        <source>Closing review window...</source>
        <translation>正在关闭审阅窗口...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close review window</source>
        <translation>关闭审阅窗口</translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation>提交支持工单</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation>报告错误</translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation>请求新功能</translation>
    </message>
    <message>
        <source>Support
Ticket</source>
        <translation>支持
工单</translation>
    </message>
    <message>
        <source>New
Feature
Request</source>
        <translation>新
功能
请求</translation>
    </message>
    <message>
        <source>Report
a Bug</source>
        <translation>报告
错误</translation>
    </message>
</context>
<context>
    <name>TextArea</name>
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
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>UntrustedStampText</name>
    <message>
        <source>Signed by %1 at %2.</source>
        <translation>由 %1 于 %2 签名。</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate to %1.</source>
        <translation>如需信任该机构，请将其 CA 证书添加到 %1。</translation>
    </message>
    <message>
        <source>the case summary (%1)</source>
        <translation>案件摘要（%1）</translation>
    </message>
    <message>
        <source>the archive of acquisition %1 (%2)</source>
        <translation>采集 %1 的归档（%2）</translation>
    </message>
    <message>
        <source>the package of evidence %1 (%2)</source>
        <translation>证据 %1 的数据包（%2）</translation>
    </message>
    <message>
        <source>To trust that authority, add its CA certificate %1 to %2.</source>
        <translation>如需信任该机构，请将其 CA 证书 %1 添加到 %2。</translation>
    </message>
    <message>
        <source>To trust that authority, add the certificate of its CA %1 to %2. The time stamp does not carry that certificate, so its fingerprint cannot be shown here: take it from the authority.</source>
        <translation>如需信任该机构，请将其 CA %1 的证书添加到 %2。该时间戳未携带此证书，因此无法在此显示其指纹：请向该机构获取。</translation>
    </message>
    <message>
        <source>%1 (SHA2_256 fingerprint %2)</source>
        <translation>%1（SHA2_256 指纹 %2）</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>QUORVEX CLOUD</source>
        <translation>QUORVEX 云</translation>
    </message>
    <message>
        <source>QUORVEX</source>
        <translation>QUORVEX</translation>
    </message>
    <message>
        <source>PLEASE WAIT</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <source>Please finish or cancel the case file operation before closing Quorvex.</source>
        <translation>关闭 Quorvex 前，请完成或取消案件文件操作。</translation>
    </message>
    <message>
        <source>Review required before use</source>
        <translation>使用前需要审阅</translation>
    </message>
    <message>
        <source>This acquisition may contain unexpected issues (e.g., playback or capture anomalies). Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>此采集可能存在意外问题（例如播放或捕获异常）。在对外使用或向法官出示之前，请先审阅采集结果。</translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation>正在准备采集审阅</translation>
    </message>
    <message>
        <source>CLOSURE RECORD UNREADABLE</source>
        <translation>结案记录无法读取</translation>
    </message>
    <message>
        <source>SET ASIDE</source>
        <translation>搁置</translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation>导入成功</translation>
    </message>
    <message>
        <source>Case Successfully Imported</source>
        <translation>案件已成功导入</translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation>正在结案</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>导入错误</translation>
    </message>
    <message>
        <source>Drop one case archive at a time.</source>
        <translation>一次只能拖放一个案件归档。</translation>
    </message>
    <message>
        <source>Close Quorvex</source>
        <translation>关闭 Quorvex</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>SYSTEM TIME:</source>
        <translation>系统时间：</translation>
    </message>
    <message>
        <source>QUORVEX VIEWER - Ver. %1</source>
        <translation>QUORVEX VIEWER - 版本 %1</translation>
    </message>
    <message>
        <source>%1 - Ver. %2</source>
        <translation>%1 - 版本 %2</translation>
    </message>
    <message>
        <source>Review Later</source>
        <translation>稍后审阅</translation>
    </message>
    <message>
        <source>Review Now</source>
        <translation>立即审阅</translation>
    </message>
    <message>
        <source>The password was wrong. Type it again.</source>
        <translation>密码错误。请重新输入。</translation>
    </message>
    <message>
        <source>This acquisition was completed with these issues:
%1

Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation>此采集完成时存在以下问题：
%1

在对外使用或向法官出示之前，请先审阅采集结果。</translation>
    </message>
    <message>
        <source>The case package was closed with a password: type it to import the case.</source>
        <translation>该案件包在关闭时设置了密码：输入密码以导入案件。</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the acquisition.</source>
        <translation>该案件在关闭时设置了密码：输入密码以导出采集。</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to export the evidence.</source>
        <translation>该案件在关闭时设置了密码：输入密码以导出证据。</translation>
    </message>
    <message>
        <source>The case was closed with a password: type it to open the acquisition for review.</source>
        <translation>该案件在关闭时设置了密码：输入密码以打开采集进行审阅。</translation>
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
