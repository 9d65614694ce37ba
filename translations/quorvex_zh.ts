<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>About</name>
    <message>
        <source>UPDATER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvex Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operating System:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HostID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Debug Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd Party</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You want to update to new version &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AcquisitionDetail</name>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investigator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Country:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Agent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS Over HTTPS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Recording:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Network Traffic Dump (PCAP):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save each Evidence Report Online:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Tests:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetch WHOIS Data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save System Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Resources Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Cookies Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Cookie Consent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secure download:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AcquisitionForm</name>
    <message>
        <source>1) All the traffic made by your host will be recorded. It is recommended to make sure all other applications are closed before launching the acquisition, or as a best practice use Quorvxe inside a Virtual Machine.

2) You selected to acquire the network traffic dump of the entire acquisition session.
If you are planning to acquire web evidence on a website behind authentication, please keep in mind that your access credentials will be stored inside the Network Traffic Dump PCAP file.

Click &quot;OK&quot; if you want to proceed with the acquisition.
Click &quot;Cancel&quot; if you still need time to change the credentials before starting the acquisition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Network Traffic Dump (HAR) records HTTP(S) traffic generated by the Quorvex browser in HAR format.

It does not capture other applications, raw packets, DNS, TCP, UDP, QUIC, or TLS handshakes.

The HAR file can contain available request and response headers, cookies, complete browser-observed request and response bodies, authentication tokens, and other credentials. Bodies are stored progressively without a configured size limit; network, storage, or system failures are recorded explicitly as incomplete capture.

Click &quot;OK&quot; if you want to proceed with the acquisition.
Click &quot;Cancel&quot; if you still need time to review or change the credentials before starting the acquisition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple monitors with different scaling factors detected.
On some systems, this may cause occasional video glitches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW ACQUISITION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisiton ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Acquisiton ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser user agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOR Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Content Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DoH Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking Proxy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Connection Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a password for Secure Download before starting the acquisition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To enable video recording You must disable Wayland and use Xorg instead:
   1. Run below command::
        sudo sed -i &apos;s/^[[:space:]]*#WaylandEnable=false/WaylandEnable=false/&apos; /etc/gdm3/custom.conf
        sudo reboot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Command</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AcquisitionFormOptions</name>
    <message>
        <source>Acquisition options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records the full on-screen session as video to document user actions and visual evidence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Traffic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captures all network communications generated during the session for forensic analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network traffic capture disable due to Wireshark not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Network Acquisition (HAR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates a HAR file from HTTP(S) traffic observed by the Quorvex browser, including available headers and complete browser-observed request and response bodies.

Bodies are stored progressively in the acquisition database without a configured size limit.

Network, storage, or system failures are reported explicitly as incomplete capture.

This is application-layer capture, not full packet capture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromium Network Audit (NetLog)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Includes sensitive network data, cookies and authentication information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evidence options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Evidence Report Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secure download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies only to manual downloads (Download evidence). Video and files downloaded automatically as part of other evidence are not affected. Saves the file in a password-protected 7z archive with hidden file names. The password is included in the evidence report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secure download password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain &amp; System Artifacts collection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Tests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs predefined time and geo related tests automatically before the acquisition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetch WHOIS Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collects WHOIS registration information for domains involved in the evidence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save System Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records system details such as OS, browser, hardware, and environment configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captures SSL/TLS certificates used by visited websites to support authenticity verification.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser &amp; Web Artifacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Resources Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performs an extended capture, including embedded resources, scripts, and linked content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Cookies Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captures a complete browser cookie timeline and stores full cookie metadata as acquisition evidence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Cookie Consent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reject all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AcquisitionTable</name>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AcquisitionWarnings</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>SETTINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expander</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Url Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goto URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask for evidence comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Downloader Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current: %1  Latest: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⚠️ Important Notice: The use of this tool is entirely under your responsibility. The developers and distributors of this software do not encourage, support, or assume any liability for actions that violate applicable laws, copyright regulations, or the Terms of Service of any website. By continuing, you confirm that you will use this feature only for lawful and authorized purposes, such as downloading media that you own or that is publicly and freely available for download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files (*.jpg *.png)</source>
        <comment>All files (*)</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Report Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Report Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Report Subtitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinated Universal Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Batch</name>
    <message>
        <source>BATCH PROCESSING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BlockChainItem</name>
    <message>
        <source>BlockChain Transaction ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submitted Hash:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Case</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaseClosure</name>
    <message>
        <source>CLOSE THE CASE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled generated Report will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaseDetail</name>
    <message>
        <source>Case Package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Case Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Case Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attached Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case Package %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaseExport</name>
    <message>
        <source>The case id is not a valid folder name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case package is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export folder could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case package could not be copied; a file of that name may already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copied case package does not match the original.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case or acquisition id is not a valid folder name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The acquisition could not be taken out of the case package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The acquisition archive or report is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The acquisition package could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The acquisition package did not pass its test.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The acquisition package could not be copied; a file of that name may already exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copied acquisition package did not pass its test.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaseFileBlockchain</name>
    <message>
        <source>Blockchain timestamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blockchain timestamp disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not timestamped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blockchain receipt does not match this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blockchain timestamp unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submitted Hash (Summary SHA-256):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blockchain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transaction ID</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaseFileStore</name>
    <message>
        <source>Operation cancelled. The original file was preserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saved, but its blockchain timestamp is unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a local file, not a web URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source file path must be absolute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file already inside this case cannot be attached or removed as an original.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The comment is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source file is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient free space for the copy, ZIP and verification (three file copies plus 16 MiB required).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create a staging directory on the case volume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The staging directory must be on the case volume.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not prepare case file storage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source changed during copying; please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied file hashes do not match the source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case file ZIP could not be created or verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archived file or metadata did not match the original copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case storage path changed while copying.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not verify the staged summary before publication.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not identify the staged summary before publication.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original could not be opened for identity-bound permanent deletion (unsupported platform or file in use): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original could not be safely identified after publication.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case file operation failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case file operation failed unexpectedly. The original was not intentionally removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid case file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected case file no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Already permanently deleted:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A case ID is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case directory must be an absolute, non-root directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case files lock path is linked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another case file operation is already running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying copied file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verifying archived file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hashing package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publishing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blockchain timestamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write copied file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size changed while reading: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source file is missing, linked or not a regular file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source filename is not supported or is too long: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open source file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the copied file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not flush the copied file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not publish the case file summary without replacing another file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The published case file summary changed before completion: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not publish the case file ZIP without replacing another file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package was saved, but final metadata inspection failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package saved. Original retained: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
An incomplete case file entry was left unchanged for recovery: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package saved. Post-publication check failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrecognized or linked case file entry: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid case file summary: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case file summary identity/schema does not match: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing or invalid hashes in summary: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid case file metadata: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or has an unexpected size: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported case file entry was left unchanged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case file names differ only by letter case and cannot be used safely: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected case file has conflicting or unsafe paths; nothing was deleted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not permanently delete managed file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case directory is missing or contains a symbolic link/junction: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case files directory contains a symbolic link/junction: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case files path is not a directory: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the case files directory: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A case file with this name already exists; it was not replaced: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary is missing, unreadable or too large: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read summary: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save summary: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary read-back verification failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case file archive is missing, linked or is not a file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaseFileTimestampDialog</name>
    <message>
        <source>Could not load blockchain viewer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaseFilesModel</name>
    <message>
        <source>Please wait for the current file operation to finish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files can only be changed in an open, idle case.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing file operation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File operation failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File operation failed unexpectedly. The original was preserved unless the verified import had already completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File operation stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping safely...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected file is not listed in this case.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not show the case file archive in the file manager: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaseFilesPanel</name>
    <message>
        <source>Timestamp info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to sort ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file archive could not be shown in its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case file could not be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: All files added here are saved in the case and will be accessible to anyone who receives the exported case.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only. Open shows the file archive in its folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File changes are saved immediately.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD FILES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMMENT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADDED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show file archive in folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files added yet. Drop files here or choose ADD FILES.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add case files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD CASE FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETE CASE FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permanently delete the case copy of &quot;%1&quot;? The original source file is not affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaseForm</name>
    <message>
        <source>ATTENTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter batch URL`s!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EDIT CASE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW CASE CREATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Case ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Internal Case ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Case Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Internal Case Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Case Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Case ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in External Case ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Case Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in External Case Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulk Pageshot Acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dump Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to set YT-DLP path in settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in URL`s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CREATE NEW CASE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaseImport</name>
    <message>
        <source>Invalid Case Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrity Check Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported correctly but the Evidence Integrity check failed due to hashes mismatch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case Files Import Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENTION! The case was imported, but its time stamps do not prove it:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFC 3161 time stamp missing: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaseImportForm</name>
    <message>
        <source>PASSWORD NEEDED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaseManager</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify case and acquisitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify all acquisitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIRMATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You want to delete selected case?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You want to delete selected acquisition?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CASES LIST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New
Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import
Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACQUISITIONS CONTAINED IN THE SELECTED CASE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Web
Acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Mobile
Acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Mail
Acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify integrity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EVIDENCE CONTAINED IN THE SELECTED ACQUISITION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Evidences Collected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CASE DETAILS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACQUISITION DETAILS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EVIDENCE DETAILS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaseTable</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. Acq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Wireshark is not found on your system. Network traffic will not be dumped. Do you want to download Wireshark?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dont Show this again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Confirmation</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Confirmation2</name>
    <message>
        <source>CONFIRMATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfirmationWeb</name>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlWelcome</name>
    <message>
        <source>Case
Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomImage</name>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load preview. Select the evidence again to retry.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DoH</name>
    <message>
        <source>ATTENTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DoH setting error, please check Your servers!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS over HTTPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secure With Fallback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secure Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in DNS Servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditProxy</name>
    <message>
        <source>ATTENTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This name already exists. Please enter a non-existing name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD NEW PROXY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MODIFY PROXY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Public IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EvidenceDetail</name>
    <message>
        <source>Evidence ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evidence Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evidence Url:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investigator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Country/IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Package File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHA2_256 File Hash:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evidence Snapshot:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EvidenceTable</name>
    <message>
        <source>Evidence ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntegrityDialog</name>
    <message>
        <source>Pending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files checked: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification could not start. Close any active acquisition or review and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrity verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive password (if required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing verification: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisitions checked: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntegrityVerifier</name>
    <message>
        <source>Temporary verification files could not be deleted: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The integrity status could not be saved. The result is available for this session only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing or invalid file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size mismatch (recorded / actual)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hash mismatch (recorded / actual)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original hash unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hash list unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid hash list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not recorded in the hash list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsafe or duplicate archive entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A valid archive password is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough temporary disk space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create temporary verification files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File changed during verification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFC 3161 time stamp of the summary missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFC 3161 time stamp does not verify for the summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFC 3161 time stamp could not be verified here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive could not be extracted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional issues: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KalventController</name>
    <message>
        <source>Checking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROCESSED %1 of %2 next url: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taking Acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CASE NOT CLOSED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The acquisition of the automated run was sealed, but its case %1 could not be closed: the case stays open and nothing was published.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating File Hashes
%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case hash list creation failed. Original files were preserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressing Case
Archive %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case archive creation failed. Original files were preserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating Archive
Hash...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timestamping...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case package creation failed. Source files were preserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressing Case
%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case package validation failed. Source files were preserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLEASE WAIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading Cases
%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data folder does not exist! Please check settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait for the case file operation to finish, or cancel it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load comment. Select the evidence again to retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case id is not a valid folder name. The case has not been closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The case has not been closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CASE CLOSURE INTERRUPTED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An earlier closure of this case was interrupted and could not be finished or undone. Nothing was changed.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CASE CLOSED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An interrupted closure of this case was finished; its package is complete.
File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CASE NOT OPEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only an open case can be closed. This case is &quot;%1&quot;; nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT ENOUGH SPACE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need at least %1 MB free space on you drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RFC 3161 time stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blockchain time stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The inner payload metadata was unavailable; the ZIP comment was omitted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case report could not be made: %1. The case was not closed; original files were preserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case was saved successfully, but its ZIP comment could not be added.
File: %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case was saved successfully, but a time stamp could not be obtained.
File: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CASE CLOSED WITH WARNING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Case %1: %2.
The record is kept as %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An interrupted closure could not be finished or undone; its files were left as they are.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CASE NEEDS ATTENTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of an interrupted closure did not match its case, so nothing of the case was changed and the record was set aside. Check the case before you close it.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 cannot be read, so the case cannot be closed; nothing was changed.
%2
Set the record aside to close the case again: it is kept under another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another case file operation is in progress. The record was not set aside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOTHING SET ASIDE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case %1 has no record of an interrupted closure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of an interrupted closure of case %1 can be read now; the next closure of the case resolves it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RECORD SET ASIDE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of the interrupted closure of case %1 is kept as %2; nothing else was changed. Check the case before you close it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Case Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case Archive (*.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Case Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case you are trying to import, already exists in your case manager.
Please remove the actual one before try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting
%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The case package was refused and nothing of it was imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting evidence package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not export the evidence package. See the application log for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This command is not available in this version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Forensic
Acquisition Package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACQUISITION RECOVERY REQUIRED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The acquisition database is missing. Original files were preserved, and the acquisition remains listed as corrupted so it can be recovered or removed explicitly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing Temporary Domain Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Archive
%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The acquisition archive could not be created. Original acquisition files were preserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACQUISITION PACKAGING FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACQUISITION FINALIZATION FAILED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The acquisition could not be finalized. Original evidence packages and source files were preserved, and the acquisition remains listed as corrupted for recovery.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temporary domain data could not be removed, but the acquisition was archived successfully. The retained temporary data will be removed after review if possible, or it can be removed after closing the application.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition: %1

Saved archive:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Packaging error report inside the archive:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Acquisition error log:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACQUISITION COMPLETED WITH WARNINGS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition could not start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The acquisition startup connection could not be created. Please try starting the acquisition again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected application or screen could not be recorded. Try again or select another source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A screen acquisition is already starting. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The failed acquisition files could not be removed. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An acquisition is in progress. Finish it in Quorvex before shutting down, restarting or signing out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning Up Previous Acquisition Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REVIEW REFUSED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browsing Acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This acquisition was packaged with warnings. Only available evidence and retained files can be shown; the review may be incomplete. Original source files and packages have been preserved. See %1 inside the acquisition ZIP for packaging details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

%1 package extraction issue(s) occurred. Exact paths and reasons are recorded in the application log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INCOMPLETE ACQUISITION REVIEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling Acquisition Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition Review Cleanup Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLEANUP ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition review files could not be cleaned up. Please close the application and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing Acquisition Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition review cleanup is still in progress. Please try again shortly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package %1 was refused and nothing of it was unpacked: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting Case
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting Acquisition
%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting Evidence
%1 of %2 - %3%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The inner evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting Mail
%1 of %2 - %3%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail evidence package could not be extracted. Available retained files will still be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The inner mail evidence archive could not be extracted. Its preview or files may be unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KalventTextField</name>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MailAcquisitionForm</name>
    <message>
        <source>ATTENTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter mail server!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter mail user!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter mail password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW MAIL ACQUISITION (BETA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Acquisition ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in user name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Dear User, a minimum of 8GB ram and 4 cores are required to run this Application. Your actual resources are: %2 GB ram and %1 cores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one instance allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MobileAcquisitionForm</name>
    <message>
        <source>ACQUISITION COULD NOT START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected window is unavailable. Select another application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW SCREEN ACQUISITION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW ANDROID MOBILE LIVE ACQUISITION (BETA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisiton ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Acquisiton ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investigator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Investigator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Acquisition Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatible mobile device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save each Evidence Report Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled each Evidence Report generated during the acquisition will be saved online and will be retrievable by anyone having the URL or QRcode that are printed in the report.
The Evidence Report includes the Evidence Owner As selected in your online user profile.
This option is not revertible since it would break the integrity of the chain of custody and the Fingerprint won’t match anymore.
Once the Evidence report is created it can’t be changed anymore without invalidating the integrity of the entire evidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realtime Evidence Timestamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls timestamping of individual evidence items during the acquisition. When disabled, both FreeTSA and blockchain timestamping are skipped for evidence; the acquisition itself is still timestamped when it is finalized.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START NEW ACQUISITION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the screen region to record before starting the acquisition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the application window to record before starting the acquisition.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OsintEditor</name>
    <message>
        <source>Are You sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD NEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Domain Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Tag Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter HTML Tag Here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Regex here one per line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Domain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Proxy</name>
    <message>
        <source>External Proxy Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy IP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Proxy Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Proxy User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type in Proxy Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USE THIS PROXY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProxyManager</name>
    <message>
        <source>ATTENTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do You want to delete selected proxy?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new proxy to the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit selected proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes selected proxy from the list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Device ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportCustomization</name>
    <message>
        <source>Could not create the report preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected image could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evidence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report preview is no longer available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open the report preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the report preview.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportPdfPreview</name>
    <message>
        <source>The PDF preview could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing review window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close review window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SupportOptions</name>
    <message>
        <source>Open Support Ticket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Bug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request new Feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support
Ticket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New
Feature
Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report
a Bug</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextArea</name>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>QUORVEX CLOUD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUORVEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PLEASE WAIT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please finish or cancel the case file operation before closing Quorvex.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review required before use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This acquisition may contain unexpected issues (e.g., playback or capture anomalies). Please review the acquisition outputs before using them externally or presenting them to a judge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing Acquisition Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLOSURE RECORD UNREADABLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SET ASIDE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEEP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case Successfully Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop one case archive at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Quorvex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SYSTEM TIME:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUORVEX VIEWER - Ver. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Ver. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
