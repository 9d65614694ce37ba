<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DisplaySize</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message numerus="yes">
        <source>When the acquisition was closed, %n response(s) were still loading: the HAR holds each as cut by the close, incomplete, with the reason and the bytes received until then</source>
        <translation>
            <numerusform>When the acquisition was closed, %n response was still loading: the HAR holds it as cut by the close, incomplete, with the reason and the bytes received until then</numerusform>
            <numerusform>When the acquisition was closed, %n responses were still loading: the HAR holds each as cut by the close, incomplete, with the reason and the bytes received until then</numerusform>
        </translation>
    </message>
</context>
</TS>
