<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>FileProblem</name>
    <message numerus="yes">
        <source>the folder &quot;%1&quot; already holds %n backups kept within the same second</source>
        <extracomment>Backups of a state kept within the same second get numbers; the folder has used them all.</extracomment>
        <translation>
            <numerusform>the folder &quot;%1&quot; already holds %n backup kept within the same second</numerusform>
            <numerusform>the folder &quot;%1&quot; already holds %n backups kept within the same second</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmEditor</name>
    <message numerus="yes">
        <source>Up to %n characters</source>
        <translation>
            <numerusform>Up to %n character</numerusform>
            <numerusform>Up to %n characters</numerusform>
        </translation>
    </message>
</context>
</TS>
