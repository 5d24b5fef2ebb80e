<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BsnesMercuryState</name>
    <message>
        <source>bsnes-mercury core state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too short to hold the console&apos;s work RAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its length of %1 bytes does not fit a cartridge that the editor knows for the %2 profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its profile is not Accuracy, Balanced or Performance</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BsnesState</name>
    <message>
        <source>bsnes core state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %2 bytes long where its header gives %1, so it is cut short or damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too short to hold the console&apos;s work RAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its length of %1 bytes does not fit a cartridge that the editor knows for bsnes v%2 with the fast PPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its length of %1 bytes does not fit a cartridge that the editor knows for bsnes v%2 with the accurate PPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Quorvane I Save State Editor: edits the party in a save state of Quorvane I, as these emulators write it:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The save state to open.</source>
        <extracomment>--help&apos;s line for the file argument.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: give one save state at most; the editor opens one at a time.</source>
        <extracomment>%1 is the program&apos;s name, as on the command line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorLayout</name>
    <message>
        <source>Quorvane I Save State Editor</source>
        <extracomment>The program&apos;s name, in the title bar and over its messages.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Ailments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Max Out Gold - NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by fans, for fans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HP left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HP right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AP right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Emulators</name>
    <message>
        <source>1.14 (Debian 12) and later, with bsnes v115 or 115.1, bsnes-mercury v094 (Accuracy, Balanced or Performance) or Snes9x; compressed with zlib (version 1) or Zstandard (version 2), or plain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RetroArch states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game.state, Game.state1 to Game.state9, and Game.state.auto for the automatic state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>since 1.16 in a folder per core inside it; Settings &gt; Directory &gt; Save States says where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>snapshots of versions 11 to 14 (GTK, Qt, Unix and Windows versions), gzip-compressed or plain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snes9x snapshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game.000 to Game.009, and its backups Game.oops and Game.undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is the Unix version&apos;s; the others keep them in the snapshot folder set in their preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.29 (Debian 12), with its snes or snes_faust module; gzip-compressed or plain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mednafen states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game.&lt;id&gt;.mc0 to Game.&lt;id&gt;.mc9, and Game.&lt;id&gt;.mca for the state it keeps by itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or where its setting filesys.path_state points; Mednafen writes Game.&lt;id&gt;.mca again when it quits, so edit that one while Mednafen is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.0 and later (state formats 3 and 4), of Super NES games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesen 2 states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game_1.mss to Game_10.mss, and Game_11.mss for the automatic state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or the SaveStates folder beside Mesen in its portable setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.51</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZSNES states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game.zst, Game.zs1 to Game.zs9, and Game.z10 to Game.z99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>where its path settings point; by default states go next to the game&apos;s ROM file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 core)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the editor reads states of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>no error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission is denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its path goes through too many symbolic links, or a link that points to itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is on a read-only file system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no space left on the device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than this program may write (a file size limit is set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file and its temporary copy would be on different devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file became shorter while it was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is on a network share that no longer knows it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no device behind it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>you do not have permission to read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you do not have permission to change it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a state file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file but a device, a pipe or a socket, so it cannot be a save state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has only %1 bytes, too few to hold the party, which ends at byte %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has only %1 bytes, but saving writes up to byte %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>member %1&apos;s experience %2 is outside 0 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has changed on disk since it was loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it changed while it was being saved (another program, perhaps the emulator, is writing it). Try again in a moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it changed while it was being read (another program, perhaps the emulator, is writing it). Try again in a moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not allow creating the temporary copy that a safe save needs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is too long for the temporary copy that a safe save needs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the temporary copy that a safe save needs could not be made: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its extended attribute %1 could not be kept: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its permissions could not be kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copy did not come out whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the backup is not a state this editor reads (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at %1 bytes it is larger than the %2 bytes that are read of a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unexpected error occurred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unexpected error occurred (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save into &quot;%1&quot;: there is no such file any more (it was deleted, moved or renamed after it was loaded). Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save into &quot;%1&quot;: %2. The file was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot restore &quot;%1&quot;: %2. The file was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Gzip</name>
    <message>
        <source>gzip-compressed file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header is damaged or cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short: its compressed data stops before its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it unpacks to more than %1 bytes, far more than any save state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short: it ends before the checksum that closes it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more bytes follow the end of its compressed data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the length it records does not match its content, so it is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its checksum does not match its content, so it is damaged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MednafenState</name>
    <message>
        <source>%1 module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its work RAM (&quot;WRAM&quot;) holds %1 bytes, not the console&apos;s %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its snes module data (&quot;OmniCat&quot;) is too short to hold work RAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its snes module data (&quot;OmniCat&quot;) is not a bsnes state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its snes module data is a bsnes state of version %1, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mednafen save state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds %2 bytes where its header gives %1, so it is cut short or damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its version number is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its preview picture of %1 x %2 pixels does not fit in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no work RAM of Mednafen&apos;s snes or snes_faust module (it may be a state of another console)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends in the middle of a section header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged at byte %1, where a section should begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its section &quot;%1&quot; runs past the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has two sections &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a variable header runs past the end of its section &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged at byte %1, where a variable should begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its variable &quot;%1&quot; runs past the end of its section &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds work RAM twice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MesenState</name>
    <message>
        <source>Super NES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Boy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PC Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Boy Advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WonderSwan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>console %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short within its header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its format version %1 is one this editor does not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a game of the %1, not of the Super NES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its picture of the screen claims %1 bytes, more than Mesen allows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesen 2 save state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header gives a size of %1 bytes, far more than any save state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short: its compressed data ends before its header says</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more bytes follow the end of its compressed data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its compressed data stops before its end, so it is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its compressed data holds more than the size its header gives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its compressed data holds less than the size its header gives</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MesenSuperNesState</name>
    <message>
        <source>Mesen 2 Super NES state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short in its records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a record at byte %1 has no name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short in its last record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a record at byte %1 has a damaged name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its record &quot;%1&quot; runs past the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds the console&apos;s work RAM twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its work RAM holds %1 bytes, not the console&apos;s %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no work RAM (&quot;%1&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Save changes to %1?</source>
        <extracomment>%1 is the state&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The buttons of the question, with their access keys: Save, Discard, Cancel.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was loaded (the emulator may have saved into this slot).</source>
        <extracomment>Asked before a save. %1 is the state&apos;s file name; a slot is one of the emulator&apos;s numbered states.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has changed on disk (the emulator saved into this slot).</source>
        <extracomment>Asked when the player comes back to the window. %1 is the state&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep My Edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the backup into %1 without a backup of it as it is now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save %1 without a backup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore &amp;Without Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Without Backup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RetroArchCompression</name>
    <message>
        <source>chunk %1 is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chunk %1 has bytes after its compressed data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chunk %1 holds more than the size its header gives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chunk %1 is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chunk %1 does not record how much it holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chunk %1 needs a Zstandard dictionary, which RetroArch never uses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chunk %1 asks for more memory than RetroArch allows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chunk %1 is not a Zstandard frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RetroArch compressed state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short within its header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is compressed with version %1, which this editor does not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its chunk size of %1 bytes cannot be right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header gives a size of %1 bytes, far more than any save state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more bytes follow the chunks that its header calls for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short at chunk %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chunk %1 is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short: chunk %1 runs past the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chunk %1 holds fewer bytes than the chunk size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short: its chunks hold %1 of the %2 bytes its header gives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zstandard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RetroArchContainer</name>
    <message>
        <source>RetroArch state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its container version %1 is one this editor does not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short: it ends before its closing block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged at byte %1, where a block should begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short: its &quot;%1&quot; block runs past the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has two core state blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no core state block (&quot;MEM &quot;)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Snes9xSnapshot</name>
    <message>
        <source>Snes9x snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header is damaged or cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block header at byte %1 is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its block &quot;%1&quot; runs past the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has two &quot;RAM&quot; blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its &quot;RAM&quot; block holds %1 bytes, not the console&apos;s %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it ends in the middle of a block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no &quot;RAM&quot; block</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StateFile</name>
    <message>
        <source>its work RAM is too short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be put together again in its form (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StateFileChooser</name>
    <message>
        <source>Save states (%1)</source>
        <extracomment>A filter of the open dialog. Keep &quot;(%1)&quot; as it is: the dialog reads the patterns inside the parentheses.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A filter of the open dialog. Keep &quot;(*)&quot; as it is: the dialog reads the pattern inside the parentheses.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Save State</source>
        <extracomment>The title of the dialog that File &gt; Load opens.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StateForms</name>
    <message>
        <source>it is a Zstandard archive, not a save state (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a ZIP archive, not a save state (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a save state that this editor reads (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in a %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it begins like a %1, but at %2 bytes it is far larger than any save state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a %1, but what it holds is not %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its parts do not add up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a %1, but %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its work RAM ends before the party does</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZsnesState</name>
    <message>
        <source>ZSNES save state</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Quorvane I Editor</source>
        <extracomment>The credits window&apos;s title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEditor</name>
    <message>
        <source>Max Out Gold - OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Out Gold - NO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Whole value: %2</source>
        <extracomment>A box&apos;s tooltip when its value is too long to show: its range, then the value.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rel&amp;oad</source>
        <extracomment>The File menu&apos;s access keys are each its own: Load, Reload, Open Recent, Save, Restore Backup, Exit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command on the menu bar beside File: opens the credits window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Up to %n characters</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>0 to %1</source>
        <extracomment>The tooltip of a number box: the values it takes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
