<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AcquisitionTimeline</name>
    <message numerus="yes">
        <source>%n events · %1</source>
        <translation>
            <numerusform>%n event · %1</numerusform>
            <numerusform>%n events · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events, %1</source>
        <translation>
            <numerusform>%n event, %1</numerusform>
            <numerusform>%n events, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n events
%1
Activate to show event table</source>
        <translation>
            <numerusform>%n event
%1
Activate to show event table</numerusform>
            <numerusform>%n events
%1
Activate to show event table</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CookieReview</name>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>%1 of %n matching record loaded</numerusform>
            <numerusform>%1 of %n matching records loaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>%1 of %n record loaded</numerusform>
            <numerusform>%1 of %n records loaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cookie evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>%n cookie evidence record copied to clipboard; %1 of them without its complete record.</numerusform>
            <numerusform>%n cookie evidence records copied to clipboard; %1 of them without their complete record.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete cookie evidence records copied to clipboard.</source>
        <translation>
            <numerusform>%n complete cookie evidence record copied to clipboard.</numerusform>
            <numerusform>%n complete cookie evidence records copied to clipboard.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TlsCertificateReview</name>
    <message numerus="yes">
        <source>%1 of %n matching records loaded</source>
        <translation>
            <numerusform>%1 of %n matching record loaded</numerusform>
            <numerusform>%1 of %n matching records loaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n records loaded</source>
        <translation>
            <numerusform>%1 of %n record loaded</numerusform>
            <numerusform>%1 of %n records loaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n TLS certificate evidence records copied to clipboard; %1 of them without their complete record.</source>
        <translation>
            <numerusform>%n TLS certificate evidence record copied to clipboard; %1 of them without its complete record.</numerusform>
            <numerusform>%n TLS certificate evidence records copied to clipboard; %1 of them without their complete record.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n complete TLS certificate evidence records copied to clipboard.</source>
        <translation>
            <numerusform>%n complete TLS certificate evidence record copied to clipboard.</numerusform>
            <numerusform>%n complete TLS certificate evidence records copied to clipboard.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebArchivePanel</name>
    <message numerus="yes">
        <source>%n snapshots</source>
        <translation>
            <numerusform>%n snapshot</numerusform>
            <numerusform>%n snapshots</numerusform>
        </translation>
    </message>
</context>
</TS>
