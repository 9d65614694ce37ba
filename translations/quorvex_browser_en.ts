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
