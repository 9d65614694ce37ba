<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ExpanderTestRun</name>
    <message numerus="yes">
        <source>The rule expanded %n element(s) of the page.</source>
        <translation>
            <numerusform>The rule expanded %n element of the page.</numerusform>
            <numerusform>The rule expanded %n elements of the page.</numerusform>
        </translation>
    </message>
</context>
</TS>
