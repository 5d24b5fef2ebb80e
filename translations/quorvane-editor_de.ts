<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BackupSummaries</name>
    <message>
        <source>%1 Lv %2</source>
        <extracomment>A member of a backup&apos;s party in the list of backups: the name, then the level. &quot;Lv&quot; is the game&apos;s own word, as the member page keeps &quot;Level&quot;.</extracomment>
        <translation>%1 Lv %2</translation>
    </message>
    <message>
        <source>(no name)</source>
        <extracomment>In the list of backups, a member whose name is all blanks.</extracomment>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the members of a party in the list of backups.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Why a backup cannot be restored, as a sentence: the reason, then the sentence&apos;s end.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>BsnesMercuryState</name>
    <message>
        <source>bsnes-mercury core state</source>
        <translation>Speicherstand des Cores bsnes-mercury</translation>
    </message>
    <message>
        <source>it is too short to hold the console&apos;s work RAM</source>
        <translation>er ist zu kurz für den Arbeitsspeicher (Work RAM) der Konsole</translation>
    </message>
    <message>
        <source>its length of %1 bytes does not fit a cartridge that the editor knows for the %2 profile</source>
        <translation>die Länge von %1 Bytes passt zu keinem Modul, das der Editor für das Profil %2 kennt</translation>
    </message>
    <message>
        <source>%1 profile</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>its profile is not Accuracy, Balanced or Performance</source>
        <translation>das Profil ist weder Accuracy noch Balanced noch Performance</translation>
    </message>
</context>
<context>
    <name>BsnesState</name>
    <message>
        <source>bsnes core state</source>
        <translation>Speicherstand des Cores bsnes</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>der Header ist abgeschnitten</translation>
    </message>
    <message>
        <source>it is %2 bytes long where its header gives %1, so it is cut short or damaged</source>
        <translation>er ist %2 Bytes lang, laut Header aber %1, also abgeschnitten oder beschädigt</translation>
    </message>
    <message>
        <source>it is too short to hold the console&apos;s work RAM</source>
        <translation>er ist zu kurz für den Arbeitsspeicher (Work RAM) der Konsole</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>der Header ist beschädigt</translation>
    </message>
    <message>
        <source>its length of %1 bytes does not fit a cartridge that the editor knows for bsnes v%2 with the fast PPU</source>
        <translation>die Länge von %1 Bytes passt zu keinem Modul, das der Editor für bsnes v%2 mit der schnellen PPU kennt</translation>
    </message>
    <message>
        <source>its length of %1 bytes does not fit a cartridge that the editor knows for bsnes v%2 with the accurate PPU</source>
        <translation>die Länge von %1 Bytes passt zu keinem Modul, das der Editor für bsnes v%2 mit der genauen PPU kennt</translation>
    </message>
    <message>
        <source>v%1</source>
        <translation>v%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quorvane I Save State Editor: edits the party in a save state of Quorvane I, as these emulators write it:</source>
        <translation>Quorvane I Speicherstand-Editor: bearbeitet die Gruppe in einem Speicherstand von Quorvane I, wie ihn diese Emulatoren schreiben:</translation>
    </message>
    <message>
        <source>The save state to open.</source>
        <extracomment>--help&apos;s line for the file argument.</extracomment>
        <translation>Der zu öffnende Speicherstand.</translation>
    </message>
    <message>
        <source>%1: give one save state at most; the editor opens one at a time.</source>
        <extracomment>%1 is the program&apos;s name, as on the command line.</extracomment>
        <translation>%1: höchstens einen Speicherstand angeben; der Editor öffnet einen nach dem anderen.</translation>
    </message>
    <message>
        <source>Open the game running in RetroArch on this computer instead of a save state: --retroarch [port], the port of RetroArch&apos;s network commands, %1 when none is given.</source>
        <extracomment>--help&apos;s line for --retroarch, which takes its port where the file would be: quorvane-editor --retroarch [PORT]. %1 is the port RetroArch uses unless told otherwise.</extracomment>
        <translation>Das Spiel öffnen, das in RetroArch auf diesem Computer läuft, statt eines Speicherstands: --retroarch [port], der Port der Netzwerkbefehle von RetroArch, %1, wenn keiner angegeben ist.</translation>
    </message>
    <message>
        <source>%1: --retroarch takes one port at most.</source>
        <extracomment>%1 is the program&apos;s name, as on the command line.</extracomment>
        <translation>%1: --retroarch nimmt höchstens einen Port.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a port: --retroarch takes a number from 1 to 65535, or none for %3, and no save state.</source>
        <extracomment>%1 is the program&apos;s name, %2 what was given as the port, %3 the port taken when none is given.</extracomment>
        <translation>%1: „%2“ ist kein Port: --retroarch nimmt eine Zahl von 1 bis 65535 oder keine für %3, und keinen Speicherstand.</translation>
    </message>
</context>
<context>
    <name>EditorLayout</name>
    <message>
        <source>Quorvane I Save State Editor</source>
        <extracomment>The program&apos;s name, in the title bar and over its messages.</extracomment>
        <translation>Speicherstand-Editor für Quorvane I</translation>
    </message>
    <message>
        <source>No Ailments</source>
        <translation>Gesund</translation>
    </message>
    <message>
        <source>&amp;Max Out Gold - NO</source>
        <translation>&amp;Max. Gold - NEIN</translation>
    </message>
    <message>
        <source>Made by fans, for fans</source>
        <translation>Von Fans für Fans</translation>
    </message>
    <message>
        <source>&amp;Max Out Gold - OK</source>
        <extracomment>The Max Out Gold button&apos;s caption while the choice is on.</extracomment>
        <translation>&amp;Max. Gold - JA</translation>
    </message>
    <message>
        <source>HP, left box</source>
        <extracomment>Screen readers&apos; name of the left-hand one of the two HP boxes (HP is the game&apos;s word).</extracomment>
        <translation>HP, linkes Feld</translation>
    </message>
    <message>
        <source>HP, right box</source>
        <extracomment>Screen readers&apos; name of the right-hand one of the two HP boxes.</extracomment>
        <translation>HP, rechtes Feld</translation>
    </message>
    <message>
        <source>AP, left box</source>
        <extracomment>Screen readers&apos; name of the left-hand one of the two AP boxes (AP is the game&apos;s word).</extracomment>
        <translation>AP, linkes Feld</translation>
    </message>
    <message>
        <source>AP, right box</source>
        <extracomment>Screen readers&apos; name of the right-hand one of the two AP boxes.</extracomment>
        <translation>AP, rechtes Feld</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Screen readers&apos; name of the box that holds the party&apos;s gold, beside Max Out Gold.</extracomment>
        <translation>Gold</translation>
    </message>
</context>
<context>
    <name>Emulators</name>
    <message>
        <source>RetroArch states</source>
        <translation>RetroArch-Speicherstände</translation>
    </message>
    <message>
        <source>Game.state, Game.state1 to Game.state9, and Game.state.auto for the automatic state</source>
        <translation>Game.state, Game.state1 bis Game.state9 und Game.state.auto für den automatischen Speicherstand</translation>
    </message>
    <message>
        <source>Snes9x snapshots</source>
        <translation>Snes9x-Snapshots</translation>
    </message>
    <message>
        <source>Game.000 to Game.009, and its backups Game.oops and Game.undo</source>
        <translation>Game.000 bis Game.009 und die Sicherungen Game.oops und Game.undo</translation>
    </message>
    <message>
        <source>Mednafen states</source>
        <translation>Mednafen-Speicherstände</translation>
    </message>
    <message>
        <source>Game.&lt;id&gt;.mc0 to Game.&lt;id&gt;.mc9, and Game.&lt;id&gt;.mca for the state it keeps by itself</source>
        <translation>Game.&lt;id&gt;.mc0 bis Game.&lt;id&gt;.mc9 und Game.&lt;id&gt;.mca für den Speicherstand, den Mednafen selbst anlegt</translation>
    </message>
    <message>
        <source>Mesen 2 states</source>
        <translation>Mesen-2-Speicherstände</translation>
    </message>
    <message>
        <source>Game_1.mss to Game_10.mss, and Game_11.mss for the automatic state</source>
        <translation>Game_1.mss bis Game_10.mss und Game_11.mss für den automatischen Speicherstand</translation>
    </message>
    <message>
        <source>ZSNES states</source>
        <translation>ZSNES-Speicherstände</translation>
    </message>
    <message>
        <source>Game.zst, Game.zs1 to Game.zs9, and Game.z10 to Game.z99</source>
        <translation>Game.zst, Game.zs1 bis Game.zs9 und Game.z10 bis Game.z99</translation>
    </message>
    <message>
        <source>%1 (%2 core)</source>
        <translation>%1 (Core %2)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>the editor reads states of %1</source>
        <translation>der Editor liest Speicherstände von %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list but the last two, which the list&apos;s own pattern joins (&quot;a, b and c&quot;).</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>no error</source>
        <translation>kein Fehler</translation>
    </message>
    <message>
        <source>permission is denied</source>
        <translation>der Zugriff wurde verweigert</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>its path goes through too many symbolic links, or a link that points to itself</source>
        <translation>der Pfad führt über zu viele symbolische Verknüpfungen oder über eine Verknüpfung auf sich selbst</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>it is on a read-only file system</source>
        <translation>die Datei liegt auf einem schreibgeschützten Dateisystem</translation>
    </message>
    <message>
        <source>there is no space left on the device</source>
        <translation>auf dem Datenträger ist kein Platz mehr</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file is larger than this program may write (a file size limit is set)</source>
        <translation>die Datei ist größer, als dieses Programm schreiben darf (eine Dateigrößenbegrenzung ist gesetzt)</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>der Datenträger hat einen Ein-/Ausgabefehler gemeldet</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>zu viele Dateien sind geöffnet</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>es ist nicht genug Arbeitsspeicher frei</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>die Datei wird gerade verwendet</translation>
    </message>
    <message>
        <source>the file and its temporary copy would be on different devices</source>
        <translation>die Datei und ihre temporäre Kopie lägen auf verschiedenen Datenträgern</translation>
    </message>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>die Datei wurde beim Lesen kürzer</translation>
    </message>
    <message>
        <source>the file is on a network share that no longer knows it</source>
        <translation>die Datei liegt auf einer Netzwerkfreigabe, die sie nicht mehr kennt</translation>
    </message>
    <message>
        <source>there is no device behind it</source>
        <translation>dahinter steckt kein Gerät</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>die Datei oder den Ordner gibt es nicht</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>you do not have permission to read it</source>
        <translation>Sie haben keine Leseberechtigung dafür</translation>
    </message>
    <message>
        <source>you do not have permission to change it</source>
        <translation>Sie haben keine Berechtigung, sie zu ändern</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it is a folder, not a state file</source>
        <translation>es ist ein Ordner, keine Speicherstand-Datei</translation>
    </message>
    <message>
        <source>it is not a regular file but a device, a pipe or a socket, so it cannot be a save state</source>
        <translation>es ist keine normale Datei, sondern ein Gerät, eine Pipe oder ein Socket, also kann es kein Speicherstand sein</translation>
    </message>
    <message>
        <source>it has only %1 bytes, too few to hold the party, which ends at byte %2</source>
        <translation>die Datei hat nur %1 Bytes, zu wenige für die Gruppe, die bei Byte %2 endet</translation>
    </message>
    <message>
        <source>it has only %1 bytes, but saving writes up to byte %2</source>
        <translation>die Datei hat nur %1 Bytes, das Speichern schreibt aber bis Byte %2</translation>
    </message>
    <message>
        <source>member %1&apos;s experience %2 is outside 0 to %3</source>
        <translation>die Erfahrung %2 von Mitglied %1 liegt nicht zwischen 0 und %3</translation>
    </message>
    <message>
        <source>it has changed on disk since it was loaded</source>
        <translation>die Datei wurde seit dem Laden auf der Festplatte geändert</translation>
    </message>
    <message>
        <source>it changed while it was being saved (another program, perhaps the emulator, is writing it). Try again in a moment</source>
        <translation>die Datei hat sich während des Speicherns geändert (ein anderes Programm, vielleicht der Emulator, schreibt sie gerade). Versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <source>it changed while it was being read (another program, perhaps the emulator, is writing it). Try again in a moment</source>
        <translation>die Datei hat sich während des Lesens geändert (ein anderes Programm, vielleicht der Emulator, schreibt sie gerade). Versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not allow creating the temporary copy that a safe save needs</source>
        <translation>im Ordner „%1“ lässt sich die temporäre Kopie nicht anlegen, die sicheres Speichern braucht</translation>
    </message>
    <message>
        <source>the name is too long for the temporary copy that a safe save needs</source>
        <translation>der Name ist zu lang für die temporäre Kopie, die sicheres Speichern braucht</translation>
    </message>
    <message>
        <source>the temporary copy that a safe save needs could not be made: %1</source>
        <translation>die temporäre Kopie, die sicheres Speichern braucht, ließ sich nicht anlegen, denn %1</translation>
    </message>
    <message>
        <source>its extended attribute %1 could not be kept: %2</source>
        <translation>das erweiterte Attribut %1 ließ sich nicht erhalten, denn %2</translation>
    </message>
    <message>
        <source>its permissions could not be kept: %1</source>
        <translation>die Zugriffsrechte ließen sich nicht erhalten, denn %1</translation>
    </message>
    <message>
        <source>the copy did not come out whole</source>
        <translation>die Kopie ist nicht vollständig geworden</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>es ist nicht genug Arbeitsspeicher frei</translation>
    </message>
    <message>
        <source>the backup is not a state this editor reads (%1)</source>
        <translation>die Sicherung ist kein Speicherstand, den dieser Editor liest (%1)</translation>
    </message>
    <message>
        <source>at %1 bytes it is larger than the %2 bytes that are read of a file</source>
        <translation>mit %1 Bytes ist die Datei größer als die %2 Bytes, die von einer Datei gelesen werden</translation>
    </message>
    <message>
        <source>an unexpected error occurred</source>
        <translation>ein unerwarteter Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>an unexpected error occurred (%1)</source>
        <translation>ein unerwarteter Fehler ist aufgetreten (%1)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>„%1“ kann nicht geöffnet werden, denn %2.</translation>
    </message>
    <message>
        <source>Cannot save into &quot;%1&quot;: there is no such file any more (it was deleted, moved or renamed after it was loaded). Nothing was written.</source>
        <translation>In „%1“ kann nicht gespeichert werden: Die Datei gibt es nicht mehr (sie wurde nach dem Laden gelöscht, verschoben oder umbenannt). Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot save into &quot;%1&quot;: %2. The file was not changed.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>In „%1“ kann nicht gespeichert werden, denn %2. Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Cannot restore &quot;%1&quot;: %2. The file was not changed.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>„%1“ kann nicht wiederhergestellt werden, denn %2. Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <extracomment>A limit on backups&apos; size from the settings, in mebibytes.</extracomment>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A limit on backups&apos; size from the settings, when it is not whole MiB.</extracomment>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>its folder could not be flushed to disk: %1</source>
        <extracomment>The file was written, but the system did not confirm that its folder&apos;s entries reached the disk.</extracomment>
        <translation>der Ordner der Datei ließ sich nicht auf die Festplatte schreiben, denn %1</translation>
    </message>
    <message>
        <source>it does not name a file</source>
        <extracomment>The path given has no file name at its end.</extracomment>
        <translation>der Pfad nennt keine Datei</translation>
    </message>
    <message>
        <source>it has %1 bytes, more than the %2 a backup may hold</source>
        <translation>die Datei hat %1 Bytes, mehr als die %2, die eine Sicherung fassen darf</translation>
    </message>
    <message>
        <source>the system names no folder where this program may keep its data</source>
        <translation>das System nennt keinen Ordner, in dem dieses Programm seine Daten ablegen darf</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file where the backup folder should be</source>
        <translation>„%1“ ist eine Datei, wo der Sicherungsordner sein sollte</translation>
    </message>
    <message>
        <source>the backup folder &quot;%1&quot; cannot be made or opened: %2</source>
        <translation>der Sicherungsordner „%1“ lässt sich weder anlegen noch öffnen, denn %2</translation>
    </message>
    <message>
        <source>the backup folder &quot;%1&quot; cannot be opened: %2</source>
        <translation>der Sicherungsordner „%1“ lässt sich nicht öffnen, denn %2</translation>
    </message>
    <message>
        <source>the backup folder &quot;%1&quot; cannot be made private: %2</source>
        <translation>der Zugriff auf den Sicherungsordner „%1“ lässt sich nicht auf Sie beschränken, denn %2</translation>
    </message>
    <message>
        <source>another copy of the editor is writing into the backup folder &quot;%1&quot;. Try again in a moment</source>
        <extracomment>Another running editor, not a copy of a file.</extracomment>
        <translation>ein anderes laufendes Exemplar des Editors schreibt gerade in den Sicherungsordner „%1“. Versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <source>the backup folder &quot;%1&quot; cannot be locked: %2</source>
        <translation>der Sicherungsordner „%1“ lässt sich nicht sperren, denn %2</translation>
    </message>
    <message>
        <source>its folder in the backup folder &quot;%1&quot; cannot be made or opened: %2</source>
        <extracomment>&quot;its folder&quot;: the folder that holds this state&apos;s backups, inside the backup folder.</extracomment>
        <translation>der Ordner des Speicherstands im Sicherungsordner „%1“ lässt sich weder anlegen noch öffnen, denn %2</translation>
    </message>
    <message>
        <source>its folder in the backup folder &quot;%1&quot; cannot be opened: %2</source>
        <translation>der Ordner des Speicherstands im Sicherungsordner „%1“ lässt sich nicht öffnen, denn %2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be read: %2</source>
        <translation>der Ordner „%1“ lässt sich nicht lesen, denn %2</translation>
    </message>
    <message>
        <source>the checksums of its backups, &quot;%1&quot;, cannot be read: %2</source>
        <translation>die Prüfsummen der Sicherungen, „%1“, lassen sich nicht lesen, denn %2</translation>
    </message>
    <message>
        <source>the backup cannot be written into the folder &quot;%1&quot;: %2</source>
        <translation>die Sicherung lässt sich nicht in den Ordner „%1“ schreiben, denn %2</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <extracomment>Why a backup cannot be read: the folder that held it cannot be opened.</extracomment>
        <translation>ihr Ordner lässt sich nicht öffnen, denn %1</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a backup</source>
        <translation>es ist ein symbolischer Link, keine Sicherung</translation>
    </message>
    <message>
        <source>it is a folder, not a backup</source>
        <translation>es ist ein Ordner, keine Sicherung</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>reading it failed: %1</source>
        <translation>das Lesen ist fehlgeschlagen, denn %1</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <extracomment>&quot;it&quot; is a backup being read.</extracomment>
        <translation>die Sicherung hat sich während des Lesens geändert</translation>
    </message>
    <message>
        <source>its checksum cannot be read from %1: %2</source>
        <translation>ihre Prüfsumme lässt sich nicht aus %1 lesen, denn %2</translation>
    </message>
    <message>
        <source>no checksum was recorded for it in %1, so it cannot be checked</source>
        <translation>in %1 ist keine Prüfsumme für sie verzeichnet, also lässt sie sich nicht prüfen</translation>
    </message>
    <message>
        <source>it is damaged or cut short: its %1 bytes are not those it held when it was kept</source>
        <extracomment>&quot;it&quot; is a backup: its bytes no longer match the checksum taken when it was kept.</extracomment>
        <translation>sie ist beschädigt oder abgeschnitten: Die %1 Bytes sind nicht mehr die, die sie beim Sichern enthielt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; now holds the edits, but the system could not confirm that they are safely on disk: %2. Until a save succeeds, a power cut could bring back the state as it was.</source>
        <translation>„%1“ enthält jetzt die Änderungen, aber das System konnte nicht bestätigen, dass sie sicher auf der Festplatte sind (%2). Bis ein Speichern gelingt, könnte ein Stromausfall den alten Speicherstand zurückbringen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; now holds the backup, but the system could not confirm that it is safely on disk: %2. Until a save succeeds, a power cut could bring back the state as it was.</source>
        <translation>„%1“ enthält jetzt die Sicherung, aber das System konnte nicht bestätigen, dass sie sicher auf der Festplatte ist (%2). Bis ein Speichern gelingt, könnte ein Stromausfall den alten Speicherstand zurückbringen.</translation>
    </message>
    <message>
        <source>Cannot keep a backup of &quot;%1&quot;: %2.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>Von „%1“ kann keine Sicherung angelegt werden, denn %2.</translation>
    </message>
    <message>
        <source>Cannot list the backups of &quot;%1&quot;: %2.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>Die Sicherungen von „%1“ können nicht aufgelistet werden, denn %2.</translation>
    </message>
    <message>
        <source>Cannot read the backup &quot;%1&quot;: %2.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>Die Sicherung „%1“ kann nicht gelesen werden, denn %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer on disk: it was deleted, moved or renamed. The party stays in the editor, edits included; Save writes into it again once it is back.</source>
        <translation>„%1“ ist nicht mehr auf der Festplatte: Die Datei wurde gelöscht, verschoben oder umbenannt. Die Gruppe bleibt samt Änderungen im Editor; Speichern schreibt wieder in die Datei, sobald sie zurück ist.</translation>
    </message>
    <message>
        <source>The old backup &quot;%1&quot; could not be removed: %2.</source>
        <translation>Die alte Sicherung „%1“ ließ sich nicht entfernen, denn %2.</translation>
    </message>
    <message>
        <source>This backup alone has %1 bytes, more than the %2 that all backups may take together; it is kept, and no older backup was removed for it.</source>
        <translation>Diese Sicherung allein hat %1 Bytes, mehr als die %2, die alle Sicherungen zusammen belegen dürfen; sie wird behalten, und keine ältere Sicherung wurde dafür entfernt.</translation>
    </message>
    <message numerus="yes">
        <source>the folder &quot;%1&quot; already holds %n backups kept within the same second</source>
        <extracomment>Backups of a state kept within the same second get numbers; the folder has used them all.</extracomment>
        <translation>
            <numerusform>der Ordner „%1“ enthält schon %n Sicherung aus derselben Sekunde</numerusform>
            <numerusform>der Ordner „%1“ enthält schon %n Sicherungen aus derselben Sekunde</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Gzip</name>
    <message>
        <source>gzip-compressed file</source>
        <translation>gzip-Archiv</translation>
    </message>
    <message>
        <source>its header is damaged or cut short</source>
        <translation>der Header ist beschädigt oder abgeschnitten</translation>
    </message>
    <message>
        <source>it is cut short: its compressed data stops before its end</source>
        <translation>die Daten sind abgeschnitten: Die komprimierten Daten hören vor ihrem Ende auf</translation>
    </message>
    <message>
        <source>it unpacks to more than %1 bytes, far more than any save state</source>
        <translation>entpackt sind es mehr als %1 Bytes, weit mehr als jeder Speicherstand</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>die komprimierten Daten sind beschädigt</translation>
    </message>
    <message>
        <source>it is cut short: it ends before the checksum that closes it</source>
        <translation>die Daten sind abgeschnitten: Sie enden vor der abschließenden Prüfsumme</translation>
    </message>
    <message>
        <source>more bytes follow the end of its compressed data</source>
        <translation>auf das Ende der komprimierten Daten folgen weitere Bytes</translation>
    </message>
    <message>
        <source>the length it records does not match its content, so it is damaged</source>
        <translation>die gespeicherte Länge passt nicht zum Inhalt, die Daten sind also beschädigt</translation>
    </message>
    <message>
        <source>its checksum does not match its content, so it is damaged</source>
        <translation>die Prüfsumme passt nicht zum Inhalt, die Daten sind also beschädigt</translation>
    </message>
</context>
<context>
    <name>LiveProblem</name>
    <message>
        <source>RetroArch did not answer on port %1 of this computer. Turn on its network commands (in RetroArch: Settings &gt; Network &gt; Network Commands, with Network Command Port %1), make sure a game runs, and connect again.</source>
        <extracomment>%1 is a UDP port number. The menu path is RetroArch&apos;s own.</extracomment>
        <translation>RetroArch hat auf Port %1 dieses Computers nicht geantwortet. Schalten Sie die Netzwerkbefehle ein (in RetroArch: Einstellungen &gt; Netzwerk &gt; Netzwerkbefehle, mit Netzwerkbefehl-Port %1), sorgen Sie dafür, dass ein Spiel läuft, und verbinden Sie sich erneut.</translation>
    </message>
    <message>
        <source>RetroArch runs no game. Start the game in RetroArch, then connect again.</source>
        <translation>In RetroArch läuft kein Spiel. Starten Sie das Spiel in RetroArch und verbinden Sie sich dann erneut.</translation>
    </message>
    <message>
        <source>RetroArch runs a game for another system (%1), not for the Super Nintendo.</source>
        <extracomment>%1 is the system id RetroArch reports, such as &quot;mega_drive&quot;.</extracomment>
        <translation>In RetroArch läuft ein Spiel für ein anderes System (%1), nicht für das Super Nintendo.</translation>
    </message>
    <message>
        <source>The core that RetroArch runs gives no access to the game&apos;s memory, so the party cannot be edited while the game runs. Save a state in RetroArch and open it here instead: the editor follows the state file whenever RetroArch saves it again.</source>
        <translation>Der Core, den RetroArch verwendet, gibt keinen Zugriff auf den Speicher des Spiels, daher lässt sich die Gruppe nicht im laufenden Spiel bearbeiten. Speichern Sie stattdessen in RetroArch einen Spielstand und öffnen Sie ihn hier: Der Editor folgt der Datei, sobald RetroArch sie erneut speichert.</translation>
    </message>
    <message>
        <source>RetroArch&apos;s answer to %1 was not what the editor asked for. Nothing was changed in the game.</source>
        <extracomment>%1 is a RetroArch command name, such as READ_CORE_MEMORY.</extracomment>
        <translation>Die Antwort von RetroArch auf %1 entsprach nicht der Anfrage des Editors. Im Spiel wurde nichts geändert.</translation>
    </message>
    <message>
        <source>RetroArch stopped answering on port %1: it was closed or restarted, or its network commands were turned off. Nothing was changed in the game.</source>
        <translation>RetroArch antwortet auf Port %1 nicht mehr: Es wurde beendet oder neu gestartet, oder seine Netzwerkbefehle wurden ausgeschaltet. Im Spiel wurde nichts geändert.</translation>
    </message>
    <message>
        <source>RetroArch now runs &quot;%1&quot;, not the game the editor connected to. Nothing was changed in the game; connect again to edit this one.</source>
        <translation>In RetroArch läuft jetzt „%1“, nicht das Spiel, mit dem der Editor verbunden wurde. Im Spiel wurde nichts geändert; verbinden Sie sich erneut, um dieses zu bearbeiten.</translation>
    </message>
    <message>
        <source>RetroArch did not pause the game for the save. Nothing was changed in the game.</source>
        <translation>RetroArch hat das Spiel für das Speichern nicht angehalten. Im Spiel wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The party changed in the game since the editor read it. Nothing was changed in the game; reload to see the party as it is now.</source>
        <translation>Die Gruppe hat sich im Spiel geändert, seit der Editor sie gelesen hat. Im Spiel wurde nichts geändert; laden Sie neu, um die Gruppe im jetzigen Zustand zu sehen.</translation>
    </message>
    <message>
        <source>RetroArch refused to change the game&apos;s memory (%1). Nothing was changed in the game.</source>
        <extracomment>%1 is RetroArch&apos;s own reason, in English.</extracomment>
        <translation>RetroArch hat sich geweigert, den Speicher des Spiels zu ändern (%1). Im Spiel wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The game did not keep the edits: read back after saving, the party differs from what was written. The game may hold the party elsewhere at the moment (in a battle or a menu); the edits stay here, try again once the game is back on the map.</source>
        <translation>Das Spiel hat die Änderungen nicht behalten: Nach dem Speichern zurückgelesen, weicht die Gruppe vom Geschriebenen ab. Vielleicht hält das Spiel die Gruppe gerade an anderer Stelle (in einem Kampf oder einem Menü); die Änderungen bleiben hier, versuchen Sie es erneut, sobald das Spiel wieder auf der Karte ist.</translation>
    </message>
    <message>
        <source>The save failed halfway (RetroArch stopped answering or did not confirm a write), and the bytes written so far could not be put back: the party in the game may be partly edited. Load a state of the game in RetroArch, or save again once RetroArch answers.</source>
        <translation>Das Speichern ist mittendrin gescheitert (RetroArch antwortete nicht mehr oder bestätigte einen Schreibvorgang nicht), und die bis dahin geschriebenen Bytes ließen sich nicht zurücksetzen: Die Gruppe im Spiel ist womöglich teilweise geändert. Laden Sie in RetroArch einen Spielstand oder speichern Sie erneut, sobald RetroArch antwortet.</translation>
    </message>
    <message>
        <source>The edits were sent to the game, but RetroArch stopped answering on port %1 before they could be read back, so the editor cannot tell whether the game has them. The edits stay here; save again once RetroArch answers.</source>
        <translation>Die Änderungen wurden an das Spiel gesendet, aber RetroArch antwortete auf Port %1 nicht mehr, bevor sie zurückgelesen werden konnten; der Editor kann daher nicht sagen, ob das Spiel sie hat. Die Änderungen bleiben hier; speichern Sie erneut, sobald RetroArch antwortet.</translation>
    </message>
    <message>
        <source>The edits are in the game, but RetroArch did not resume it after the save. Unpause it in RetroArch.</source>
        <translation>Die Änderungen sind im Spiel, aber RetroArch hat es nach dem Speichern nicht fortgesetzt. Heben Sie die Pause in RetroArch auf.</translation>
    </message>
    <message>
        <source>The editor is not connected to a game in RetroArch.</source>
        <translation>Der Editor ist mit keinem Spiel in RetroArch verbunden.</translation>
    </message>
    <message>
        <source>The editor was about to send RetroArch a request it must not send. Nothing was changed in the game.</source>
        <translation>Der Editor war dabei, RetroArch eine Anfrage zu senden, die er nicht senden darf. Im Spiel wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>MednafenState</name>
    <message>
        <source>%1 module</source>
        <translation>Modul %1</translation>
    </message>
    <message>
        <source>its work RAM (&quot;WRAM&quot;) holds %1 bytes, not the console&apos;s %2</source>
        <translation>der Arbeitsspeicher („WRAM“) umfasst %1 Bytes statt der %2 der Konsole</translation>
    </message>
    <message>
        <source>its snes module data (&quot;OmniCat&quot;) is too short to hold work RAM</source>
        <translation>die Daten des Moduls snes („OmniCat“) sind zu kurz für den Arbeitsspeicher</translation>
    </message>
    <message>
        <source>its snes module data (&quot;OmniCat&quot;) is not a bsnes state</source>
        <translation>die Daten des Moduls snes („OmniCat“) sind kein bsnes-Speicherstand</translation>
    </message>
    <message>
        <source>its snes module data is a bsnes state of version %1, not %2</source>
        <translation>die Daten des Moduls snes sind ein bsnes-Speicherstand der Version %1 statt %2</translation>
    </message>
    <message>
        <source>Mednafen save state</source>
        <translation>Mednafen-Speicherstand</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>der Header ist abgeschnitten</translation>
    </message>
    <message>
        <source>it holds %2 bytes where its header gives %1, so it is cut short or damaged</source>
        <translation>er enthält %2 Bytes, laut Header aber %1, ist also abgeschnitten oder beschädigt</translation>
    </message>
    <message>
        <source>its version number is damaged</source>
        <translation>die Versionsnummer ist beschädigt</translation>
    </message>
    <message>
        <source>its preview picture of %1 x %2 pixels does not fit in it</source>
        <translation>das Vorschaubild mit %1 × %2 Pixeln passt nicht hinein</translation>
    </message>
    <message>
        <source>it holds no work RAM of Mednafen&apos;s snes or snes_faust module (it may be a state of another console)</source>
        <translation>er enthält keinen Arbeitsspeicher der Mednafen-Module snes oder snes_faust (vielleicht ist es ein Speicherstand einer anderen Konsole)</translation>
    </message>
    <message>
        <source>it ends in the middle of a section header</source>
        <translation>er endet mitten in einem Abschnittskopf</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, where a section should begin</source>
        <translation>er ist bei Byte %1 beschädigt, wo ein Abschnitt beginnen sollte</translation>
    </message>
    <message>
        <source>its section &quot;%1&quot; runs past the end</source>
        <translation>der Abschnitt „%1“ reicht über das Ende hinaus</translation>
    </message>
    <message>
        <source>it has two sections &quot;%1&quot;</source>
        <translation>er hat zwei Abschnitte „%1“</translation>
    </message>
    <message>
        <source>a variable header runs past the end of its section &quot;%1&quot;</source>
        <translation>ein Variablenkopf reicht über das Ende des Abschnitts „%1“ hinaus</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, where a variable should begin</source>
        <translation>er ist bei Byte %1 beschädigt, wo eine Variable beginnen sollte</translation>
    </message>
    <message>
        <source>its variable &quot;%1&quot; runs past the end of its section &quot;%2&quot;</source>
        <translation>die Variable „%1“ reicht über das Ende des Abschnitts „%2“ hinaus</translation>
    </message>
    <message>
        <source>it holds work RAM twice</source>
        <translation>er enthält den Arbeitsspeicher doppelt</translation>
    </message>
    <message>
        <source>its section &quot;LEN&quot; is damaged</source>
        <translation>sein Abschnitt „LEN“ ist beschädigt</translation>
    </message>
    <message>
        <source>its section &quot;LEN&quot; does not give the size of its snes module data (&quot;OmniCat&quot;)</source>
        <translation>sein Abschnitt „LEN“ gibt nicht die Größe der Daten des Moduls snes („OmniCat“) an</translation>
    </message>
    <message>
        <source>Beetle bsnes, version 0.9.31</source>
        <translation>Beetle bsnes, Version 0.9.31</translation>
    </message>
</context>
<context>
    <name>MesenSBody</name>
    <message>
        <source>Mesen-S Super NES state</source>
        <translation>Super-NES-Speicherstand von Mesen-S</translation>
    </message>
    <message>
        <source>it is cut short in its blocks</source>
        <translation>er endet mitten in seinen Blöcken</translation>
    </message>
    <message>
        <source>it is cut short in its last block</source>
        <translation>er endet mitten in seinem letzten Block</translation>
    </message>
    <message>
        <source>its block at byte %1 runs past the end</source>
        <translation>sein Block bei Byte %1 reicht über das Ende hinaus</translation>
    </message>
    <message>
        <source>its second block is not the memory manager&apos;s with the console&apos;s work RAM</source>
        <translation>sein zweiter Block ist nicht der der Speicherverwaltung mit dem Arbeitsspeicher (Work RAM) der Konsole</translation>
    </message>
    <message>
        <source>it ends before the memory manager&apos;s block, which holds work RAM</source>
        <translation>er endet vor dem Block der Speicherverwaltung, der den Arbeitsspeicher enthält</translation>
    </message>
</context>
<context>
    <name>MesenSState</name>
    <message>
        <source>it is cut short within its header</source>
        <translation>er endet mitten im Header</translation>
    </message>
    <message>
        <source>its format version %1 is one this editor does not read</source>
        <translation>die Formatversion %1 kann dieser Editor nicht lesen</translation>
    </message>
    <message>
        <source>it holds a Game Boy game, not a Super NES game</source>
        <translation>er enthält ein Game-Boy-Spiel, kein Super-NES-Spiel</translation>
    </message>
    <message>
        <source>Mesen-S core state</source>
        <translation>Speicherstand des Cores Mesen-S</translation>
    </message>
    <message>
        <source>version %1.%2.%3, format %4</source>
        <translation>Version %1.%2.%3, Format %4</translation>
    </message>
</context>
<context>
    <name>MesenState</name>
    <message>
        <source>Super NES</source>
        <translation>Super NES</translation>
    </message>
    <message>
        <source>Game Boy</source>
        <translation>Game Boy</translation>
    </message>
    <message>
        <source>NES</source>
        <translation>NES</translation>
    </message>
    <message>
        <source>PC Engine</source>
        <translation>PC Engine</translation>
    </message>
    <message>
        <source>Master System</source>
        <translation>Master System</translation>
    </message>
    <message>
        <source>Game Boy Advance</source>
        <translation>Game Boy Advance</translation>
    </message>
    <message>
        <source>WonderSwan</source>
        <translation>WonderSwan</translation>
    </message>
    <message>
        <source>console %1</source>
        <translation>Konsole %1</translation>
    </message>
    <message>
        <source>it is cut short within its header</source>
        <translation>er endet mitten im Header</translation>
    </message>
    <message>
        <source>its format version %1 is one this editor does not read</source>
        <translation>die Formatversion %1 kann dieser Editor nicht lesen</translation>
    </message>
    <message>
        <source>it holds a game of the %1, not of the Super NES</source>
        <translation>er enthält ein Spiel für %1, nicht für Super NES</translation>
    </message>
    <message>
        <source>its picture of the screen claims %1 bytes, more than Mesen allows</source>
        <translation>das Bildschirmfoto soll %1 Bytes groß sein, mehr als Mesen zulässt</translation>
    </message>
    <message>
        <source>Mesen 2 save state</source>
        <translation>Mesen-2-Speicherstand</translation>
    </message>
    <message>
        <source>version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>its header gives a size of %1 bytes, far more than any save state</source>
        <translation>der Header gibt eine Größe von %1 Bytes an, weit mehr als jeder Speicherstand</translation>
    </message>
    <message>
        <source>it is cut short: its compressed data ends before its header says</source>
        <translation>er ist abgeschnitten: Die komprimierten Daten enden früher, als der Header angibt</translation>
    </message>
    <message>
        <source>more bytes follow the end of its compressed data</source>
        <translation>auf das Ende der komprimierten Daten folgen weitere Bytes</translation>
    </message>
    <message>
        <source>its compressed data stops before its end, so it is damaged</source>
        <translation>die komprimierten Daten hören vor ihrem Ende auf, er ist also beschädigt</translation>
    </message>
    <message>
        <source>its compressed data holds more than the size its header gives</source>
        <translation>die komprimierten Daten enthalten mehr als die Größe, die der Header angibt</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>die komprimierten Daten sind beschädigt</translation>
    </message>
    <message>
        <source>its compressed data holds less than the size its header gives</source>
        <translation>die komprimierten Daten enthalten weniger als die Größe, die der Header angibt</translation>
    </message>
</context>
<context>
    <name>MesenSuperNesState</name>
    <message>
        <source>Mesen 2 Super NES state</source>
        <translation>Super-NES-Speicherstand von Mesen 2</translation>
    </message>
    <message>
        <source>it is cut short in its records</source>
        <translation>er ist in den Einträgen abgeschnitten</translation>
    </message>
    <message>
        <source>a record at byte %1 has no name</source>
        <translation>ein Eintrag bei Byte %1 hat keinen Namen</translation>
    </message>
    <message>
        <source>it is cut short in its last record</source>
        <translation>er ist im letzten Eintrag abgeschnitten</translation>
    </message>
    <message>
        <source>a record at byte %1 has a damaged name</source>
        <translation>ein Eintrag bei Byte %1 hat einen beschädigten Namen</translation>
    </message>
    <message>
        <source>its record &quot;%1&quot; runs past the end</source>
        <translation>der Eintrag „%1“ reicht über das Ende hinaus</translation>
    </message>
    <message>
        <source>it holds the console&apos;s work RAM twice</source>
        <translation>er enthält den Arbeitsspeicher der Konsole doppelt</translation>
    </message>
    <message>
        <source>its work RAM holds %1 bytes, not the console&apos;s %2</source>
        <translation>der Arbeitsspeicher umfasst %1 Bytes statt der %2 der Konsole</translation>
    </message>
    <message>
        <source>it holds no work RAM (&quot;%1&quot;)</source>
        <translation>er enthält keinen Arbeitsspeicher („%1“)</translation>
    </message>
</context>
<context>
    <name>OpenState</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>What an Undo or Redo changes back: a field (%1) of a member (%2, the member&apos;s tab, &quot;P.2&quot;).</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Ailments</source>
        <extracomment>A step of Undo and Redo: the No Ailments box of a member, as in &quot;Ailments of P.2&quot;.</extracomment>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>The step of Undo and Redo that typing into the gold box makes.</extracomment>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Max Out Gold</source>
        <extracomment>The step of Undo and Redo that the Max Out Gold button makes.</extracomment>
        <translation>Max. Gold</translation>
    </message>
    <message>
        <source>%1 in RetroArch</source>
        <extracomment>How a question names a game running in RetroArch, as in &quot;Save changes to %1?&quot;.</extracomment>
        <translation>%1 in RetroArch</translation>
    </message>
    <message>
        <source>Writing into the running game turns off RetroArch&apos;s hardcore achievements mode for the rest of this session.</source>
        <translation>Das Schreiben in das laufende Spiel schaltet den Hardcore-Modus der Errungenschaften von RetroArch für den Rest dieser Sitzung aus.</translation>
    </message>
    <message>
        <source>As it was when you connected: %1; %2 gold</source>
        <extracomment>The live game&apos;s one backup in Restore Backup: its party (%1, names and levels) and gold (%2).</extracomment>
        <translation>Wie beim Verbinden: %1; %2 Gold</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Save changes to %1?</source>
        <extracomment>%1 is the state&apos;s file name.</extracomment>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The buttons of the question, with their access keys: Save, Discard, Cancel.</extracomment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was loaded (the emulator may have saved into this slot).</source>
        <extracomment>Asked before a save. %1 is the state&apos;s file name; a slot is one of the emulator&apos;s numbered states.</extracomment>
        <translation>%1 wurde seit dem Laden auf der Festplatte geändert (vielleicht hat der Emulator in diesen Slot gespeichert).</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>%1 has changed on disk (the emulator saved into this slot).</source>
        <extracomment>Asked when the player comes back to the window. %1 is the state&apos;s file name.</extracomment>
        <translation>%1 wurde auf der Festplatte geändert (der Emulator hat in diesen Slot gespeichert).</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Keep My Edits</source>
        <translation>Meine Änderungen &amp;behalten</translation>
    </message>
    <message>
        <source>Restore the backup into %1 without a backup of it as it is now?</source>
        <translation>Die Sicherung in %1 wiederherstellen, ohne den jetzigen Stand zu sichern?</translation>
    </message>
    <message>
        <source>Save %1 without a backup?</source>
        <translation>%1 ohne Sicherung speichern?</translation>
    </message>
    <message>
        <source>Restore &amp;Without Backup</source>
        <translation>&amp;Ohne Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Save &amp;Without Backup</source>
        <translation>&amp;Ohne Sicherung speichern</translation>
    </message>
    <message>
        <source>The party of %1 has changed in the game since the editor read it. Save over it?</source>
        <extracomment>Asked before a save into a game running in RetroArch. %1 is the game&apos;s name as RetroArch reports it.</extracomment>
        <translation>Die Gruppe von %1 hat sich im Spiel geändert, seit der Editor sie gelesen hat. Trotzdem darüber speichern?</translation>
    </message>
    <message>
        <source>The party of %1 has changed in the game while you edited it.</source>
        <extracomment>Asked when the player comes back to the window. %1 is the game&apos;s name as RetroArch reports it.</extracomment>
        <translation>Die Gruppe von %1 hat sich im Spiel geändert, während Sie sie bearbeitet haben.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that acknowledges a note and goes on.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>There are no backups of %1 yet. One is kept before the editor first writes into it.</source>
        <translation>Von %1 gibt es noch keine Sicherungen. Eine wird angelegt, bevor der Editor zum ersten Mal hineinschreibt.</translation>
    </message>
    <message>
        <source>Backups of %1, newest first. The one you restore takes the state&apos;s place; the state as it is now is kept as a backup first.</source>
        <translation>Sicherungen von %1, die neueste zuerst. Die gewählte Sicherung tritt an die Stelle des Speicherstands; der jetzige Stand wird vorher selbst gesichert.</translation>
    </message>
    <message>
        <source>Kept</source>
        <extracomment>Column headings of the list of backups: when each was kept, and the party it holds.</extracomment>
        <translation>Gesichert am</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>%1 as it was when you connected. Restoring writes this party and gold into the running game.</source>
        <translation>%1, wie beim Verbinden. Die Wiederherstellung schreibt diese Gruppe und dieses Gold in das laufende Spiel.</translation>
    </message>
</context>
<context>
    <name>RetroArchCompression</name>
    <message>
        <source>chunk %1 is cut short</source>
        <translation>Block %1 ist abgeschnitten</translation>
    </message>
    <message>
        <source>chunk %1 has bytes after its compressed data</source>
        <translation>Block %1 hat Bytes nach seinen komprimierten Daten</translation>
    </message>
    <message>
        <source>chunk %1 holds more than the size its header gives</source>
        <translation>Block %1 enthält mehr als die Größe, die sein Header angibt</translation>
    </message>
    <message>
        <source>chunk %1 is damaged</source>
        <translation>Block %1 ist beschädigt</translation>
    </message>
    <message>
        <source>chunk %1 does not record how much it holds</source>
        <translation>Block %1 gibt nicht an, wie viel er enthält</translation>
    </message>
    <message>
        <source>chunk %1 needs a Zstandard dictionary, which RetroArch never uses</source>
        <translation>Block %1 braucht ein Zstandard-Wörterbuch, das RetroArch nie verwendet</translation>
    </message>
    <message>
        <source>chunk %1 asks for more memory than RetroArch allows</source>
        <translation>Block %1 verlangt mehr Speicher, als RetroArch zulässt</translation>
    </message>
    <message>
        <source>chunk %1 is not a Zstandard frame</source>
        <translation>Block %1 ist kein Zstandard-Frame</translation>
    </message>
    <message>
        <source>RetroArch compressed state</source>
        <translation>RetroArch-Speicherstand mit Kompression</translation>
    </message>
    <message>
        <source>it is cut short within its header</source>
        <translation>er endet mitten im Header</translation>
    </message>
    <message>
        <source>it is compressed with version %1, which this editor does not read</source>
        <translation>er ist mit Version %1 komprimiert, die dieser Editor nicht liest</translation>
    </message>
    <message>
        <source>its chunk size of %1 bytes cannot be right</source>
        <translation>die Blockgröße von %1 Bytes kann nicht stimmen</translation>
    </message>
    <message>
        <source>its header gives a size of %1 bytes, far more than any save state</source>
        <translation>der Header gibt eine Größe von %1 Bytes an, weit mehr als jeder Speicherstand</translation>
    </message>
    <message>
        <source>more bytes follow the chunks that its header calls for</source>
        <translation>auf die Blöcke, die der Header nennt, folgen weitere Bytes</translation>
    </message>
    <message>
        <source>it is cut short at chunk %1</source>
        <translation>er ist bei Block %1 abgeschnitten</translation>
    </message>
    <message>
        <source>chunk %1 is empty</source>
        <translation>Block %1 ist leer</translation>
    </message>
    <message>
        <source>it is cut short: chunk %1 runs past the end of the file</source>
        <translation>er ist abgeschnitten: Block %1 reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>chunk %1 holds fewer bytes than the chunk size</source>
        <translation>Block %1 enthält weniger Bytes als die Blockgröße</translation>
    </message>
    <message>
        <source>it is cut short: its chunks hold %1 of the %2 bytes its header gives</source>
        <translation>er ist abgeschnitten: Die Blöcke enthalten %1 der %2 Bytes, die der Header angibt</translation>
    </message>
    <message>
        <source>Zstandard</source>
        <translation>Zstandard</translation>
    </message>
</context>
<context>
    <name>RetroArchContainer</name>
    <message>
        <source>RetroArch state</source>
        <translation>RetroArch-Speicherstand</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>der Header ist abgeschnitten</translation>
    </message>
    <message>
        <source>its container version %1 is one this editor does not read</source>
        <translation>die Containerversion %1 kann dieser Editor nicht lesen</translation>
    </message>
    <message>
        <source>it is cut short: it ends before its closing block</source>
        <translation>er ist abgeschnitten: Er endet vor dem abschließenden Block</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, where a block should begin</source>
        <translation>er ist bei Byte %1 beschädigt, wo ein Block beginnen sollte</translation>
    </message>
    <message>
        <source>it is cut short: its &quot;%1&quot; block runs past the end of the file</source>
        <translation>er ist abgeschnitten: Der Block „%1“ reicht über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>it has two core state blocks</source>
        <translation>er hat zwei Blöcke mit dem Core-Zustand</translation>
    </message>
    <message>
        <source>it has no core state block (&quot;MEM &quot;)</source>
        <translation>er hat keinen Block mit dem Core-Zustand („MEM “)</translation>
    </message>
</context>
<context>
    <name>Snes9x2005State</name>
    <message>
        <source>Snes9x 2005 core state</source>
        <translation>Speicherstand des Cores Snes9x 2005</translation>
    </message>
    <message>
        <source>its %1 bytes are not the size of a Snes9x 2005 or 2005 Plus state built for a processor that the editor knows (%2), so where work RAM lies in it cannot be known</source>
        <translation>seine %1 Bytes sind nicht die Größe eines Speicherstands von Snes9x 2005 oder 2005 Plus, gebaut für einen Prozessor, den der Editor kennt (%2), also lässt sich nicht wissen, wo darin der Arbeitsspeicher liegt</translation>
    </message>
    <message>
        <source>%1, built for %2</source>
        <translation>%1, gebaut für %2</translation>
    </message>
    <message>
        <source>32-bit ARM</source>
        <translation>32-Bit-ARM</translation>
    </message>
</context>
<context>
    <name>Snes9xSnapshot</name>
    <message>
        <source>Snes9x snapshot</source>
        <translation>Snes9x-Snapshot</translation>
    </message>
    <message>
        <source>its header is damaged or cut short</source>
        <translation>der Header ist beschädigt oder abgeschnitten</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>a block header at byte %1 is damaged</source>
        <translation>ein Blockkopf bei Byte %1 ist beschädigt</translation>
    </message>
    <message>
        <source>its block &quot;%1&quot; runs past the end</source>
        <translation>der Block „%1“ reicht über das Ende hinaus</translation>
    </message>
    <message>
        <source>it has two &quot;RAM&quot; blocks</source>
        <translation>er hat zwei „RAM“-Blöcke</translation>
    </message>
    <message>
        <source>its &quot;RAM&quot; block holds %1 bytes, not the console&apos;s %2</source>
        <translation>der „RAM“-Block umfasst %1 Bytes statt der %2 der Konsole</translation>
    </message>
    <message>
        <source>it ends in the middle of a block</source>
        <translation>er endet mitten in einem Block</translation>
    </message>
    <message>
        <source>it has no &quot;RAM&quot; block</source>
        <translation>er hat keinen „RAM“-Block</translation>
    </message>
    <message>
        <source>Snes9x 2002 snapshot</source>
        <translation>Snes9x-2002-Snapshot</translation>
    </message>
</context>
<context>
    <name>StateFile</name>
    <message>
        <source>its work RAM is too short</source>
        <translation>der Arbeitsspeicher (Work RAM) ist zu kurz</translation>
    </message>
    <message>
        <source>it could not be put together again in its form (%1)</source>
        <translation>der Speicherstand ließ sich nicht wieder in seiner Form zusammensetzen (%1)</translation>
    </message>
</context>
<context>
    <name>StateFileChooser</name>
    <message>
        <source>Save states (%1)</source>
        <extracomment>A filter of the open dialog. Keep &quot;(%1)&quot; as it is: the dialog reads the patterns inside the parentheses.</extracomment>
        <translation>Speicherstände (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A filter of the open dialog. Keep &quot;(*)&quot; as it is: the dialog reads the pattern inside the parentheses.</extracomment>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open Save State</source>
        <extracomment>The title of the dialog that File &gt; Load opens.</extracomment>
        <translation>Speicherstand öffnen</translation>
    </message>
</context>
<context>
    <name>StateForms</name>
    <message>
        <source>it is a Zstandard archive, not a save state (%1)</source>
        <translation>es ist ein Zstandard-Archiv, kein Speicherstand (%1)</translation>
    </message>
    <message>
        <source>it is a ZIP archive, not a save state (%1)</source>
        <translation>es ist ein ZIP-Archiv, kein Speicherstand (%1)</translation>
    </message>
    <message>
        <source>it is not a save state that this editor reads (%1)</source>
        <translation>es ist kein Speicherstand, den dieser Editor liest (%1)</translation>
    </message>
    <message>
        <source>a %1</source>
        <translation>ein %1</translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 in a %2</source>
        <translation>%1 in einem %2</translation>
    </message>
    <message>
        <source>it begins like a %1, but at %2 bytes it is far larger than any save state</source>
        <translation>die Datei beginnt wie ein %1, ist aber mit %2 Bytes viel größer als jeder Speicherstand</translation>
    </message>
    <message>
        <source>it is a %1, but what it holds is not %2 (%3)</source>
        <translation>es ist ein %1, aber sein Inhalt ist nicht %2 (%3)</translation>
    </message>
    <message>
        <source>its parts do not add up</source>
        <translation>die Teile passen nicht zusammen</translation>
    </message>
    <message>
        <source>it is a %1, but %2</source>
        <translation>es ist ein %1, aber %2</translation>
    </message>
    <message>
        <source>its work RAM ends before the party does</source>
        <translation>der Arbeitsspeicher (Work RAM) endet vor der Gruppe</translation>
    </message>
</context>
<context>
    <name>SupafaustState</name>
    <message>
        <source>Beetle Supafaust core state</source>
        <translation>Speicherstand des Cores Beetle Supafaust</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>er ist abgeschnitten</translation>
    </message>
    <message>
        <source>its section &quot;SNES&quot;, which holds work RAM, is not where it should be</source>
        <translation>sein Abschnitt „SNES“, der den Arbeitsspeicher enthält, steht nicht dort, wo er stehen sollte</translation>
    </message>
    <message>
        <source>it is too short to hold the console&apos;s work RAM</source>
        <translation>er ist zu kurz für den Arbeitsspeicher (Work RAM) der Konsole</translation>
    </message>
    <message>
        <source>its section &quot;CPU&quot; does not follow work RAM where it should, so work RAM cannot be found safely</source>
        <translation>sein Abschnitt „CPU“ folgt nicht dort auf den Arbeitsspeicher, wo er sollte, also lässt sich der Arbeitsspeicher nicht sicher finden</translation>
    </message>
</context>
<context>
    <name>ZsnesState</name>
    <message>
        <source>ZSNES save state</source>
        <translation>ZSNES-Speicherstand</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Quorvane I Save State Editor</source>
        <extracomment>The credits window&apos;s title.</extracomment>
        <translation>Über den Speicherstand-Editor für Quorvane I</translation>
    </message>
</context>
<context>
    <name>frmEditor</name>
    <message>
        <source>%1
Whole value: %2</source>
        <extracomment>A box&apos;s tooltip when its value is too long to show: its range, then the value.</extracomment>
        <translation>%1
Vollständiger Wert: %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>Rel&amp;oad</source>
        <extracomment>The File menu&apos;s access keys are each its own: Load, Reload, Open Recent, Save, Restore Backup, Exit.</extracomment>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Sicherung &amp;wiederherstellen …</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command on the menu bar beside File: opens the credits window.</extracomment>
        <translation>Ü&amp;ber</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n characters</source>
        <translation>
            <numerusform>Höchstens %n Zeichen</numerusform>
            <numerusform>Höchstens %n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>0 to %1</source>
        <extracomment>The tooltip of a number box: the values it takes.</extracomment>
        <translation>0 bis %1</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <extracomment>The window&apos;s title: the open state&apos;s file name, then the program&apos;s name. &quot;[*]&quot; marks unsaved changes.</extracomment>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>B&amp;earbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Edit menu: takes back the step named by %1, as in &quot;Undo Level of P.2&quot;.</extracomment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit menu: makes again the step named by %1, as in &quot;Redo Level of P.2&quot;.</extracomment>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Connect to RetroArch...</source>
        <extracomment>File menu: asks for RetroArch&apos;s network command port, then edits the party of the game it runs.</extracomment>
        <translation>Mit RetroArch &amp;verbinden …</translation>
    </message>
    <message>
        <source>RetroArch on this computer, Network Command Port:</source>
        <extracomment>Asked before connecting; RetroArch&apos;s own name of the setting.</extracomment>
        <translation>RetroArch auf diesem Computer, Network Command Port:</translation>
    </message>
    <message>
        <source>%1 (live in RetroArch)[*] - %2</source>
        <extracomment>The window&apos;s title while editing a game running in RetroArch: the game&apos;s name as RetroArch reports it, then the program&apos;s name. &quot;[*]&quot; marks unsaved changes.</extracomment>
        <translation>%1 (live in RetroArch)[*] - %2</translation>
    </message>
</context>
</TS>
