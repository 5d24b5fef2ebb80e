<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>(sin nombre)</translation>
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
        <translation>estado del núcleo bsnes-mercury</translation>
    </message>
    <message>
        <source>it is too short to hold the console&apos;s work RAM</source>
        <translation>es demasiado corto para contener la memoria de trabajo (work RAM) de la consola</translation>
    </message>
    <message>
        <source>its length of %1 bytes does not fit a cartridge that the editor knows for the %2 profile</source>
        <translation>su longitud de %1 bytes no corresponde a ningún cartucho que el editor conozca para el perfil %2</translation>
    </message>
    <message>
        <source>%1 profile</source>
        <translation>perfil %1</translation>
    </message>
    <message>
        <source>its profile is not Accuracy, Balanced or Performance</source>
        <translation>su perfil no es Accuracy, Balanced ni Performance</translation>
    </message>
</context>
<context>
    <name>BsnesState</name>
    <message>
        <source>bsnes core state</source>
        <translation>estado del núcleo bsnes</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>su cabecera está cortada</translation>
    </message>
    <message>
        <source>it is %2 bytes long where its header gives %1, so it is cut short or damaged</source>
        <translation>mide %2 bytes cuando su cabecera indica %1, así que está cortado o dañado</translation>
    </message>
    <message>
        <source>it is too short to hold the console&apos;s work RAM</source>
        <translation>es demasiado corto para contener la memoria de trabajo (work RAM) de la consola</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>su cabecera está dañada</translation>
    </message>
    <message>
        <source>its length of %1 bytes does not fit a cartridge that the editor knows for bsnes v%2 with the fast PPU</source>
        <translation>su longitud de %1 bytes no corresponde a ningún cartucho que el editor conozca para bsnes v%2 con la PPU rápida</translation>
    </message>
    <message>
        <source>its length of %1 bytes does not fit a cartridge that the editor knows for bsnes v%2 with the accurate PPU</source>
        <translation>su longitud de %1 bytes no corresponde a ningún cartucho que el editor conozca para bsnes v%2 con la PPU precisa</translation>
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
        <translation>Editor de estados guardados de Quorvane I: edita el grupo en un estado guardado de Quorvane I, tal como lo escriben estos emuladores:</translation>
    </message>
    <message>
        <source>The save state to open.</source>
        <extracomment>--help&apos;s line for the file argument.</extracomment>
        <translation>El estado guardado que se abrirá.</translation>
    </message>
    <message>
        <source>%1: give one save state at most; the editor opens one at a time.</source>
        <extracomment>%1 is the program&apos;s name, as on the command line.</extracomment>
        <translation>%1: indique como máximo un estado guardado; el editor abre uno cada vez.</translation>
    </message>
    <message>
        <source>Open the game running in RetroArch on this computer instead of a save state: --retroarch [port], the port of RetroArch&apos;s network commands, %1 when none is given.</source>
        <extracomment>--help&apos;s line for --retroarch, which takes its port where the file would be: quorvane-editor --retroarch [PORT]. %1 is the port RetroArch uses unless told otherwise.</extracomment>
        <translation>Abrir el juego que se ejecuta en RetroArch en este equipo en lugar de un estado guardado: --retroarch [port], el puerto de los comandos de red de RetroArch, %1 si no se indica ninguno.</translation>
    </message>
    <message>
        <source>%1: --retroarch takes one port at most.</source>
        <extracomment>%1 is the program&apos;s name, as on the command line.</extracomment>
        <translation>%1: --retroarch admite un puerto como máximo.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a port: --retroarch takes a number from 1 to 65535, or none for %3, and no save state.</source>
        <extracomment>%1 is the program&apos;s name, %2 what was given as the port, %3 the port taken when none is given.</extracomment>
        <translation>%1: «%2» no es un puerto: --retroarch admite un número de 1 a 65535, o ninguno para %3, y ningún estado guardado.</translation>
    </message>
</context>
<context>
    <name>EditorLayout</name>
    <message>
        <source>Quorvane I Save State Editor</source>
        <extracomment>The program&apos;s name, in the title bar and over its messages.</extracomment>
        <translation>Editor de estados guardados de Quorvane I</translation>
    </message>
    <message>
        <source>No Ailments</source>
        <translation>Sano</translation>
    </message>
    <message>
        <source>&amp;Max Out Gold - NO</source>
        <translation>Oro al &amp;máx. - NO</translation>
    </message>
    <message>
        <source>Made by fans, for fans</source>
        <translation>Por y para fans</translation>
    </message>
    <message>
        <source>&amp;Max Out Gold - OK</source>
        <extracomment>The Max Out Gold button&apos;s caption while the choice is on.</extracomment>
        <translation>Oro al &amp;máx. - SÍ</translation>
    </message>
    <message>
        <source>HP, left box</source>
        <extracomment>Screen readers&apos; name of the left-hand one of the two HP boxes (HP is the game&apos;s word).</extracomment>
        <translation>HP, casilla izquierda</translation>
    </message>
    <message>
        <source>HP, right box</source>
        <extracomment>Screen readers&apos; name of the right-hand one of the two HP boxes.</extracomment>
        <translation>HP, casilla derecha</translation>
    </message>
    <message>
        <source>AP, left box</source>
        <extracomment>Screen readers&apos; name of the left-hand one of the two AP boxes (AP is the game&apos;s word).</extracomment>
        <translation>AP, casilla izquierda</translation>
    </message>
    <message>
        <source>AP, right box</source>
        <extracomment>Screen readers&apos; name of the right-hand one of the two AP boxes.</extracomment>
        <translation>AP, casilla derecha</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Screen readers&apos; name of the box that holds the party&apos;s gold, beside Max Out Gold.</extracomment>
        <translation>Oro</translation>
    </message>
</context>
<context>
    <name>Emulators</name>
    <message>
        <source>RetroArch states</source>
        <translation>Estados guardados de RetroArch</translation>
    </message>
    <message>
        <source>Game.state, Game.state1 to Game.state9, and Game.state.auto for the automatic state</source>
        <translation>Game.state, Game.state1 a Game.state9, y Game.state.auto para el estado automático</translation>
    </message>
    <message>
        <source>Snes9x snapshots</source>
        <translation>Instantáneas de Snes9x</translation>
    </message>
    <message>
        <source>Game.000 to Game.009, and its backups Game.oops and Game.undo</source>
        <translation>Game.000 a Game.009, y sus copias de seguridad Game.oops y Game.undo</translation>
    </message>
    <message>
        <source>Mednafen states</source>
        <translation>Estados guardados de Mednafen</translation>
    </message>
    <message>
        <source>Game.&lt;id&gt;.mc0 to Game.&lt;id&gt;.mc9, and Game.&lt;id&gt;.mca for the state it keeps by itself</source>
        <translation>Game.&lt;id&gt;.mc0 a Game.&lt;id&gt;.mc9, y Game.&lt;id&gt;.mca para el estado que guarda por su cuenta</translation>
    </message>
    <message>
        <source>Mesen 2 states</source>
        <translation>Estados guardados de Mesen 2</translation>
    </message>
    <message>
        <source>Game_1.mss to Game_10.mss, and Game_11.mss for the automatic state</source>
        <translation>Game_1.mss a Game_10.mss, y Game_11.mss para el estado automático</translation>
    </message>
    <message>
        <source>ZSNES states</source>
        <translation>Estados guardados de ZSNES</translation>
    </message>
    <message>
        <source>Game.zst, Game.zs1 to Game.zs9, and Game.z10 to Game.z99</source>
        <translation>Game.zst, Game.zs1 a Game.zs9, y Game.z10 a Game.z99</translation>
    </message>
    <message>
        <source>%1 (%2 core)</source>
        <translation>%1 (núcleo %2)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>the editor reads states of %1</source>
        <translation>el editor lee estados guardados de %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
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
        <translation>ningún error</translation>
    </message>
    <message>
        <source>permission is denied</source>
        <translation>se ha denegado el permiso</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>una parte de su ruta no es una carpeta</translation>
    </message>
    <message>
        <source>its path goes through too many symbolic links, or a link that points to itself</source>
        <translation>su ruta pasa por demasiados enlaces simbólicos o por un enlace que apunta a sí mismo</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>su nombre es demasiado largo</translation>
    </message>
    <message>
        <source>it is on a read-only file system</source>
        <translation>está en un sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>there is no space left on the device</source>
        <translation>no queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>se ha agotado la cuota de disco</translation>
    </message>
    <message>
        <source>the file is larger than this program may write (a file size limit is set)</source>
        <translation>el archivo es más grande de lo que este programa puede escribir (hay un límite de tamaño de archivo)</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>el dispositivo ha informado de un error de entrada/salida</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>el archivo está en uso</translation>
    </message>
    <message>
        <source>the file and its temporary copy would be on different devices</source>
        <translation>el archivo y su copia temporal estarían en dispositivos distintos</translation>
    </message>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>el archivo se ha acortado mientras se leía</translation>
    </message>
    <message>
        <source>the file is on a network share that no longer knows it</source>
        <translation>el archivo está en un recurso de red que ya no lo reconoce</translation>
    </message>
    <message>
        <source>there is no device behind it</source>
        <translation>no hay ningún dispositivo detrás</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>no existe ese archivo o carpeta</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>you do not have permission to read it</source>
        <translation>no tiene permiso para leerlo</translation>
    </message>
    <message>
        <source>you do not have permission to change it</source>
        <translation>no tiene permiso para modificarlo</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>it is a folder, not a state file</source>
        <translation>es una carpeta, no un archivo de estado</translation>
    </message>
    <message>
        <source>it is not a regular file but a device, a pipe or a socket, so it cannot be a save state</source>
        <translation>no es un archivo normal sino un dispositivo, una tubería o un socket, así que no puede ser un estado guardado</translation>
    </message>
    <message>
        <source>it has only %1 bytes, too few to hold the party, which ends at byte %2</source>
        <translation>solo tiene %1 bytes, muy pocos para contener el grupo, que termina en el byte %2</translation>
    </message>
    <message>
        <source>it has only %1 bytes, but saving writes up to byte %2</source>
        <translation>solo tiene %1 bytes, pero al guardar se escribe hasta el byte %2</translation>
    </message>
    <message>
        <source>member %1&apos;s experience %2 is outside 0 to %3</source>
        <translation>la experiencia %2 del miembro %1 no está entre 0 y %3</translation>
    </message>
    <message>
        <source>it has changed on disk since it was loaded</source>
        <translation>ha cambiado en el disco desde que se cargó</translation>
    </message>
    <message>
        <source>it changed while it was being saved (another program, perhaps the emulator, is writing it). Try again in a moment</source>
        <translation>ha cambiado mientras se guardaba (otro programa, quizá el emulador, lo está escribiendo). Vuelva a intentarlo en un momento</translation>
    </message>
    <message>
        <source>it changed while it was being read (another program, perhaps the emulator, is writing it). Try again in a moment</source>
        <translation>ha cambiado mientras se leía (otro programa, quizá el emulador, lo está escribiendo). Vuelva a intentarlo en un momento</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not allow creating the temporary copy that a safe save needs</source>
        <translation>la carpeta «%1» no permite crear la copia temporal que necesita un guardado seguro</translation>
    </message>
    <message>
        <source>the name is too long for the temporary copy that a safe save needs</source>
        <translation>el nombre es demasiado largo para la copia temporal que necesita un guardado seguro</translation>
    </message>
    <message>
        <source>the temporary copy that a safe save needs could not be made: %1</source>
        <translation>no se ha podido crear la copia temporal que necesita un guardado seguro: %1</translation>
    </message>
    <message>
        <source>its extended attribute %1 could not be kept: %2</source>
        <translation>no se ha podido conservar su atributo extendido %1: %2</translation>
    </message>
    <message>
        <source>its permissions could not be kept: %1</source>
        <translation>no se han podido conservar sus permisos: %1</translation>
    </message>
    <message>
        <source>the copy did not come out whole</source>
        <translation>la copia no ha quedado completa</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>the backup is not a state this editor reads (%1)</source>
        <translation>la copia de seguridad no es un estado que este editor lea (%1)</translation>
    </message>
    <message>
        <source>at %1 bytes it is larger than the %2 bytes that are read of a file</source>
        <translation>con %1 bytes es mayor que los %2 bytes que se leen de un archivo</translation>
    </message>
    <message>
        <source>an unexpected error occurred</source>
        <translation>se ha producido un error inesperado</translation>
    </message>
    <message>
        <source>an unexpected error occurred (%1)</source>
        <translation>se ha producido un error inesperado (%1)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>No se puede abrir «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot save into &quot;%1&quot;: there is no such file any more (it was deleted, moved or renamed after it was loaded). Nothing was written.</source>
        <translation>No se puede guardar en «%1»: el archivo ya no existe (se borró, movió o renombró después de cargarlo). No se ha escrito nada.</translation>
    </message>
    <message>
        <source>Cannot save into &quot;%1&quot;: %2. The file was not changed.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>No se puede guardar en «%1»: %2. El archivo no se ha modificado.</translation>
    </message>
    <message>
        <source>Cannot restore &quot;%1&quot;: %2. The file was not changed.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>No se puede restaurar «%1»: %2. El archivo no se ha modificado.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <extracomment>A limit on backups&apos; size from the settings, in mebibytes.</extracomment>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A limit on backups&apos; size from the settings, when it is not whole MiB.</extracomment>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>its folder could not be flushed to disk: %1</source>
        <extracomment>The file was written, but the system did not confirm that its folder&apos;s entries reached the disk.</extracomment>
        <translation>no se ha podido escribir su carpeta en el disco: %1</translation>
    </message>
    <message>
        <source>it does not name a file</source>
        <extracomment>The path given has no file name at its end.</extracomment>
        <translation>la ruta no indica ningún archivo</translation>
    </message>
    <message>
        <source>it has %1 bytes, more than the %2 a backup may hold</source>
        <translation>tiene %1 bytes, más de los %2 que puede contener una copia de seguridad</translation>
    </message>
    <message>
        <source>the system names no folder where this program may keep its data</source>
        <translation>el sistema no indica ninguna carpeta donde este programa pueda guardar sus datos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file where the backup folder should be</source>
        <translation>«%1» es un archivo, pero ahí debería estar la carpeta de copias de seguridad</translation>
    </message>
    <message>
        <source>the backup folder &quot;%1&quot; cannot be made or opened: %2</source>
        <translation>no se puede crear ni abrir la carpeta de copias de seguridad «%1»: %2</translation>
    </message>
    <message>
        <source>the backup folder &quot;%1&quot; cannot be opened: %2</source>
        <translation>no se puede abrir la carpeta de copias de seguridad «%1»: %2</translation>
    </message>
    <message>
        <source>the backup folder &quot;%1&quot; cannot be made private: %2</source>
        <translation>no se puede hacer privada la carpeta de copias de seguridad «%1»: %2</translation>
    </message>
    <message>
        <source>another copy of the editor is writing into the backup folder &quot;%1&quot;. Try again in a moment</source>
        <extracomment>Another running editor, not a copy of a file.</extracomment>
        <translation>otra instancia del editor está escribiendo en la carpeta de copias de seguridad «%1». Vuelva a intentarlo en un momento</translation>
    </message>
    <message>
        <source>the backup folder &quot;%1&quot; cannot be locked: %2</source>
        <translation>no se puede bloquear la carpeta de copias de seguridad «%1»: %2</translation>
    </message>
    <message>
        <source>its folder in the backup folder &quot;%1&quot; cannot be made or opened: %2</source>
        <extracomment>&quot;its folder&quot;: the folder that holds this state&apos;s backups, inside the backup folder.</extracomment>
        <translation>no se puede crear ni abrir su carpeta dentro de la carpeta de copias de seguridad «%1»: %2</translation>
    </message>
    <message>
        <source>its folder in the backup folder &quot;%1&quot; cannot be opened: %2</source>
        <translation>no se puede abrir su carpeta dentro de la carpeta de copias de seguridad «%1»: %2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be read: %2</source>
        <translation>no se puede leer la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>the checksums of its backups, &quot;%1&quot;, cannot be read: %2</source>
        <translation>no se pueden leer las sumas de comprobación de sus copias de seguridad, «%1»: %2</translation>
    </message>
    <message>
        <source>the backup cannot be written into the folder &quot;%1&quot;: %2</source>
        <translation>no se puede escribir la copia de seguridad en la carpeta «%1»: %2</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <extracomment>Why a backup cannot be read: the folder that held it cannot be opened.</extracomment>
        <translation>no se puede abrir su carpeta: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a backup</source>
        <translation>es un enlace simbólico, no una copia de seguridad</translation>
    </message>
    <message>
        <source>it is a folder, not a backup</source>
        <translation>es una carpeta, no una copia de seguridad</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>reading it failed: %1</source>
        <translation>no se ha podido leer: %1</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <extracomment>&quot;it&quot; is a backup being read.</extracomment>
        <translation>ha cambiado mientras se leía</translation>
    </message>
    <message>
        <source>its checksum cannot be read from %1: %2</source>
        <translation>no se puede leer su suma de comprobación de %1: %2</translation>
    </message>
    <message>
        <source>no checksum was recorded for it in %1, so it cannot be checked</source>
        <translation>%1 no registra ninguna suma de comprobación suya, así que no se puede comprobar</translation>
    </message>
    <message>
        <source>it is damaged or cut short: its %1 bytes are not those it held when it was kept</source>
        <extracomment>&quot;it&quot; is a backup: its bytes no longer match the checksum taken when it was kept.</extracomment>
        <translation>está dañada o cortada: sus %1 bytes no son los que tenía cuando se hizo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; now holds the edits, but the system could not confirm that they are safely on disk: %2. Until a save succeeds, a power cut could bring back the state as it was.</source>
        <translation>«%1» ya contiene los cambios, pero el sistema no ha podido confirmar que estén a salvo en el disco: %2. Hasta que un guardado tenga éxito, un corte de luz podría dejar el estado como estaba.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; now holds the backup, but the system could not confirm that it is safely on disk: %2. Until a save succeeds, a power cut could bring back the state as it was.</source>
        <translation>«%1» ya contiene la copia de seguridad, pero el sistema no ha podido confirmar que esté a salvo en el disco: %2. Hasta que un guardado tenga éxito, un corte de luz podría dejar el estado como estaba.</translation>
    </message>
    <message>
        <source>Cannot keep a backup of &quot;%1&quot;: %2.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>No se puede hacer una copia de seguridad de «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot list the backups of &quot;%1&quot;: %2.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>No se pueden mostrar las copias de seguridad de «%1»: %2.</translation>
    </message>
    <message>
        <source>Cannot read the backup &quot;%1&quot;: %2.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>No se puede leer la copia de seguridad «%1»: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer on disk: it was deleted, moved or renamed. The party stays in the editor, edits included; Save writes into it again once it is back.</source>
        <translation>«%1» ya no está en el disco: se borró, movió o renombró. El grupo sigue en el editor, con los cambios; Guardar volverá a escribir en él en cuanto vuelva a estar en su sitio.</translation>
    </message>
    <message>
        <source>The old backup &quot;%1&quot; could not be removed: %2.</source>
        <translation>No se ha podido eliminar la copia de seguridad antigua «%1»: %2.</translation>
    </message>
    <message>
        <source>This backup alone has %1 bytes, more than the %2 that all backups may take together; it is kept, and no older backup was removed for it.</source>
        <translation>Esta copia de seguridad ocupa por sí sola %1 bytes, más de los %2 que pueden ocupar todas las copias juntas; se conserva y no se ha eliminado ninguna copia más antigua por ella.</translation>
    </message>
    <message numerus="yes">
        <source>the folder &quot;%1&quot; already holds %n backups kept within the same second</source>
        <extracomment>Backups of a state kept within the same second get numbers; the folder has used them all.</extracomment>
        <translation>
            <numerusform>la carpeta «%1» ya contiene %n copia de seguridad hecha en el mismo segundo</numerusform>
            <numerusform>la carpeta «%1» ya contiene %n copias de seguridad hechas en el mismo segundo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Gzip</name>
    <message>
        <source>gzip-compressed file</source>
        <translation>archivo comprimido con gzip</translation>
    </message>
    <message>
        <source>its header is damaged or cut short</source>
        <translation>su cabecera está dañada o cortada</translation>
    </message>
    <message>
        <source>it is cut short: its compressed data stops before its end</source>
        <translation>está cortado: sus datos comprimidos se interrumpen antes de su final</translation>
    </message>
    <message>
        <source>it unpacks to more than %1 bytes, far more than any save state</source>
        <translation>al descomprimirlo ocupa más de %1 bytes, mucho más que cualquier estado guardado</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>sus datos comprimidos están dañados</translation>
    </message>
    <message>
        <source>it is cut short: it ends before the checksum that closes it</source>
        <translation>está cortado: termina antes de la suma de comprobación que lo cierra</translation>
    </message>
    <message>
        <source>more bytes follow the end of its compressed data</source>
        <translation>hay más bytes tras el final de sus datos comprimidos</translation>
    </message>
    <message>
        <source>the length it records does not match its content, so it is damaged</source>
        <translation>la longitud que indica no coincide con su contenido, así que está dañado</translation>
    </message>
    <message>
        <source>its checksum does not match its content, so it is damaged</source>
        <translation>su suma de comprobación no coincide con su contenido, así que está dañado</translation>
    </message>
</context>
<context>
    <name>LiveProblem</name>
    <message>
        <source>RetroArch did not answer on port %1 of this computer. Turn on its network commands (in RetroArch: Settings &gt; Network &gt; Network Commands, with Network Command Port %1), make sure a game runs, and connect again.</source>
        <extracomment>%1 is a UDP port number. The menu path is RetroArch&apos;s own.</extracomment>
        <translation>RetroArch no respondió en el puerto %1 de este equipo. Active sus comandos de red (en RetroArch: Ajustes &gt; Red &gt; Comandos de red, con el puerto de comandos de red %1), asegúrese de que haya un juego en marcha y vuelva a conectar.</translation>
    </message>
    <message>
        <source>RetroArch runs no game. Start the game in RetroArch, then connect again.</source>
        <translation>RetroArch no está ejecutando ningún juego. Inicie el juego en RetroArch y vuelva a conectar.</translation>
    </message>
    <message>
        <source>RetroArch runs a game for another system (%1), not for the Super Nintendo.</source>
        <extracomment>%1 is the system id RetroArch reports, such as &quot;mega_drive&quot;.</extracomment>
        <translation>RetroArch está ejecutando un juego de otro sistema (%1), no de Super Nintendo.</translation>
    </message>
    <message>
        <source>The core that RetroArch runs gives no access to the game&apos;s memory, so the party cannot be edited while the game runs. Save a state in RetroArch and open it here instead: the editor follows the state file whenever RetroArch saves it again.</source>
        <translation>El núcleo que usa RetroArch no da acceso a la memoria del juego, así que el grupo no se puede editar con el juego en marcha. Guarde un estado en RetroArch y ábralo aquí: el editor sigue el archivo cada vez que RetroArch lo vuelve a guardar.</translation>
    </message>
    <message>
        <source>RetroArch&apos;s answer to %1 was not what the editor asked for. Nothing was changed in the game.</source>
        <extracomment>%1 is a RetroArch command name, such as READ_CORE_MEMORY.</extracomment>
        <translation>La respuesta de RetroArch a %1 no corresponde a lo que pidió el editor. No se ha cambiado nada en el juego.</translation>
    </message>
    <message>
        <source>RetroArch stopped answering on port %1: it was closed or restarted, or its network commands were turned off. Nothing was changed in the game.</source>
        <translation>RetroArch dejó de responder en el puerto %1: se cerró o se reinició, o se desactivaron sus comandos de red. No se ha cambiado nada en el juego.</translation>
    </message>
    <message>
        <source>RetroArch now runs &quot;%1&quot;, not the game the editor connected to. Nothing was changed in the game; connect again to edit this one.</source>
        <translation>RetroArch ejecuta ahora «%1», no el juego al que se conectó el editor. No se ha cambiado nada en el juego; vuelva a conectar para editar este.</translation>
    </message>
    <message>
        <source>RetroArch did not pause the game for the save. Nothing was changed in the game.</source>
        <translation>RetroArch no pausó el juego para guardar. No se ha cambiado nada en el juego.</translation>
    </message>
    <message>
        <source>The party changed in the game since the editor read it. Nothing was changed in the game; reload to see the party as it is now.</source>
        <translation>El grupo cambió en el juego desde que el editor lo leyó. No se ha cambiado nada en el juego; vuelva a cargar para ver el grupo tal como está ahora.</translation>
    </message>
    <message>
        <source>RetroArch refused to change the game&apos;s memory (%1). Nothing was changed in the game.</source>
        <extracomment>%1 is RetroArch&apos;s own reason, in English.</extracomment>
        <translation>RetroArch se negó a cambiar la memoria del juego (%1). No se ha cambiado nada en el juego.</translation>
    </message>
    <message>
        <source>The game did not keep the edits: read back after saving, the party differs from what was written. The game may hold the party elsewhere at the moment (in a battle or a menu); the edits stay here, try again once the game is back on the map.</source>
        <translation>El juego no conservó los cambios: leído de nuevo tras guardar, el grupo no coincide con lo escrito. Puede que el juego guarde el grupo en otro sitio en este momento (en un combate o un menú); los cambios siguen aquí, vuelva a intentarlo cuando el juego esté de nuevo en el mapa.</translation>
    </message>
    <message>
        <source>The save failed halfway (RetroArch stopped answering or did not confirm a write), and the bytes written so far could not be put back: the party in the game may be partly edited. Load a state of the game in RetroArch, or save again once RetroArch answers.</source>
        <translation>El guardado falló a medias (RetroArch dejó de responder o no confirmó una escritura) y no se pudieron restaurar los bytes ya escritos: puede que el grupo del juego esté modificado en parte. Cargue un estado del juego en RetroArch o vuelva a guardar cuando RetroArch responda.</translation>
    </message>
    <message>
        <source>The edits were sent to the game, but RetroArch stopped answering on port %1 before they could be read back, so the editor cannot tell whether the game has them. The edits stay here; save again once RetroArch answers.</source>
        <translation>Los cambios se enviaron al juego, pero RetroArch dejó de responder en el puerto %1 antes de poder leerlos de nuevo, así que el editor no puede saber si el juego los tiene. Los cambios siguen aquí; vuelva a guardar cuando RetroArch responda.</translation>
    </message>
    <message>
        <source>The edits are in the game, but RetroArch did not resume it after the save. Unpause it in RetroArch.</source>
        <translation>Los cambios están en el juego, pero RetroArch no lo reanudó después de guardar. Quite la pausa en RetroArch.</translation>
    </message>
    <message>
        <source>The editor is not connected to a game in RetroArch.</source>
        <translation>El editor no está conectado a ningún juego de RetroArch.</translation>
    </message>
    <message>
        <source>The editor was about to send RetroArch a request it must not send. Nothing was changed in the game.</source>
        <translation>El editor iba a enviar a RetroArch una petición que no debe enviar. No se ha cambiado nada en el juego.</translation>
    </message>
</context>
<context>
    <name>MednafenState</name>
    <message>
        <source>%1 module</source>
        <translation>módulo %1</translation>
    </message>
    <message>
        <source>its work RAM (&quot;WRAM&quot;) holds %1 bytes, not the console&apos;s %2</source>
        <translation>su memoria de trabajo («WRAM») tiene %1 bytes, no los %2 de la consola</translation>
    </message>
    <message>
        <source>its snes module data (&quot;OmniCat&quot;) is too short to hold work RAM</source>
        <translation>los datos de su módulo snes («OmniCat») son demasiado cortos para contener la memoria de trabajo</translation>
    </message>
    <message>
        <source>its snes module data (&quot;OmniCat&quot;) is not a bsnes state</source>
        <translation>los datos de su módulo snes («OmniCat») no son un estado de bsnes</translation>
    </message>
    <message>
        <source>its snes module data is a bsnes state of version %1, not %2</source>
        <translation>los datos de su módulo snes son un estado de bsnes de la versión %1, no de la %2</translation>
    </message>
    <message>
        <source>Mednafen save state</source>
        <translation>estado de Mednafen</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>su cabecera está cortada</translation>
    </message>
    <message>
        <source>it holds %2 bytes where its header gives %1, so it is cut short or damaged</source>
        <translation>contiene %2 bytes cuando su cabecera indica %1, así que está cortado o dañado</translation>
    </message>
    <message>
        <source>its version number is damaged</source>
        <translation>su número de versión está dañado</translation>
    </message>
    <message>
        <source>its preview picture of %1 x %2 pixels does not fit in it</source>
        <translation>su imagen de vista previa de %1 × %2 píxeles no cabe en él</translation>
    </message>
    <message>
        <source>it holds no work RAM of Mednafen&apos;s snes or snes_faust module (it may be a state of another console)</source>
        <translation>no contiene memoria de trabajo del módulo snes o snes_faust de Mednafen (puede que sea un estado de otra consola)</translation>
    </message>
    <message>
        <source>it ends in the middle of a section header</source>
        <translation>termina en medio de una cabecera de sección</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, where a section should begin</source>
        <translation>está dañado en el byte %1, donde debería empezar una sección</translation>
    </message>
    <message>
        <source>its section &quot;%1&quot; runs past the end</source>
        <translation>su sección «%1» sobrepasa el final</translation>
    </message>
    <message>
        <source>it has two sections &quot;%1&quot;</source>
        <translation>tiene dos secciones «%1»</translation>
    </message>
    <message>
        <source>a variable header runs past the end of its section &quot;%1&quot;</source>
        <translation>una cabecera de variable sobrepasa el final de su sección «%1»</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, where a variable should begin</source>
        <translation>está dañado en el byte %1, donde debería empezar una variable</translation>
    </message>
    <message>
        <source>its variable &quot;%1&quot; runs past the end of its section &quot;%2&quot;</source>
        <translation>su variable «%1» sobrepasa el final de su sección «%2»</translation>
    </message>
    <message>
        <source>it holds work RAM twice</source>
        <translation>contiene dos veces la memoria de trabajo</translation>
    </message>
    <message>
        <source>its section &quot;LEN&quot; is damaged</source>
        <translation>su sección «LEN» está dañada</translation>
    </message>
    <message>
        <source>its section &quot;LEN&quot; does not give the size of its snes module data (&quot;OmniCat&quot;)</source>
        <translation>su sección «LEN» no indica el tamaño de los datos del módulo snes («OmniCat»)</translation>
    </message>
    <message>
        <source>Beetle bsnes, version 0.9.31</source>
        <translation>Beetle bsnes, versión 0.9.31</translation>
    </message>
</context>
<context>
    <name>MesenSBody</name>
    <message>
        <source>Mesen-S Super NES state</source>
        <translation>estado de Super NES de Mesen-S</translation>
    </message>
    <message>
        <source>it is cut short in its blocks</source>
        <translation>está cortado en sus bloques</translation>
    </message>
    <message>
        <source>it is cut short in its last block</source>
        <translation>está cortado en su último bloque</translation>
    </message>
    <message>
        <source>its block at byte %1 runs past the end</source>
        <translation>su bloque en el byte %1 sobrepasa el final</translation>
    </message>
    <message>
        <source>its second block is not the memory manager&apos;s with the console&apos;s work RAM</source>
        <translation>su segundo bloque no es el del gestor de memoria con la memoria de trabajo (work RAM) de la consola</translation>
    </message>
    <message>
        <source>it ends before the memory manager&apos;s block, which holds work RAM</source>
        <translation>termina antes del bloque del gestor de memoria, que contiene la memoria de trabajo</translation>
    </message>
</context>
<context>
    <name>MesenSState</name>
    <message>
        <source>it is cut short within its header</source>
        <translation>está cortado dentro de su cabecera</translation>
    </message>
    <message>
        <source>its format version %1 is one this editor does not read</source>
        <translation>su versión de formato %1 no la lee este editor</translation>
    </message>
    <message>
        <source>it holds a Game Boy game, not a Super NES game</source>
        <translation>contiene un juego de Game Boy, no de Super NES</translation>
    </message>
    <message>
        <source>Mesen-S core state</source>
        <translation>estado del núcleo Mesen-S</translation>
    </message>
    <message>
        <source>version %1.%2.%3, format %4</source>
        <translation>versión %1.%2.%3, formato %4</translation>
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
        <translation>consola %1</translation>
    </message>
    <message>
        <source>it is cut short within its header</source>
        <translation>está cortado dentro de su cabecera</translation>
    </message>
    <message>
        <source>its format version %1 is one this editor does not read</source>
        <translation>su versión de formato %1 no la lee este editor</translation>
    </message>
    <message>
        <source>it holds a game of the %1, not of the Super NES</source>
        <translation>contiene un juego de %1, no de Super NES</translation>
    </message>
    <message>
        <source>its picture of the screen claims %1 bytes, more than Mesen allows</source>
        <translation>su imagen de la pantalla declara %1 bytes, más de lo que Mesen permite</translation>
    </message>
    <message>
        <source>Mesen 2 save state</source>
        <translation>estado de Mesen 2</translation>
    </message>
    <message>
        <source>version %1.%2.%3</source>
        <translation>versión %1.%2.%3</translation>
    </message>
    <message>
        <source>its header gives a size of %1 bytes, far more than any save state</source>
        <translation>su cabecera indica un tamaño de %1 bytes, mucho más que cualquier estado guardado</translation>
    </message>
    <message>
        <source>it is cut short: its compressed data ends before its header says</source>
        <translation>está cortado: sus datos comprimidos terminan antes de lo que indica su cabecera</translation>
    </message>
    <message>
        <source>more bytes follow the end of its compressed data</source>
        <translation>hay más bytes tras el final de sus datos comprimidos</translation>
    </message>
    <message>
        <source>its compressed data stops before its end, so it is damaged</source>
        <translation>sus datos comprimidos se interrumpen antes de su final, así que está dañado</translation>
    </message>
    <message>
        <source>its compressed data holds more than the size its header gives</source>
        <translation>sus datos comprimidos contienen más que el tamaño que indica su cabecera</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>sus datos comprimidos están dañados</translation>
    </message>
    <message>
        <source>its compressed data holds less than the size its header gives</source>
        <translation>sus datos comprimidos contienen menos que el tamaño que indica su cabecera</translation>
    </message>
</context>
<context>
    <name>MesenSuperNesState</name>
    <message>
        <source>Mesen 2 Super NES state</source>
        <translation>estado de Super NES de Mesen 2</translation>
    </message>
    <message>
        <source>it is cut short in its records</source>
        <translation>está cortado en sus registros</translation>
    </message>
    <message>
        <source>a record at byte %1 has no name</source>
        <translation>un registro en el byte %1 no tiene nombre</translation>
    </message>
    <message>
        <source>it is cut short in its last record</source>
        <translation>está cortado en su último registro</translation>
    </message>
    <message>
        <source>a record at byte %1 has a damaged name</source>
        <translation>un registro en el byte %1 tiene un nombre dañado</translation>
    </message>
    <message>
        <source>its record &quot;%1&quot; runs past the end</source>
        <translation>su registro «%1» sobrepasa el final</translation>
    </message>
    <message>
        <source>it holds the console&apos;s work RAM twice</source>
        <translation>contiene dos veces la memoria de trabajo de la consola</translation>
    </message>
    <message>
        <source>its work RAM holds %1 bytes, not the console&apos;s %2</source>
        <translation>su memoria de trabajo tiene %1 bytes, no los %2 de la consola</translation>
    </message>
    <message>
        <source>it holds no work RAM (&quot;%1&quot;)</source>
        <translation>no contiene memoria de trabajo («%1»)</translation>
    </message>
</context>
<context>
    <name>OpenState</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>What an Undo or Redo changes back: a field (%1) of a member (%2, the member&apos;s tab, &quot;P.2&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Ailments</source>
        <extracomment>A step of Undo and Redo: the No Ailments box of a member, as in &quot;Ailments of P.2&quot;.</extracomment>
        <translation>Estados alterados</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>The step of Undo and Redo that typing into the gold box makes.</extracomment>
        <translation>Oro</translation>
    </message>
    <message>
        <source>Max Out Gold</source>
        <extracomment>The step of Undo and Redo that the Max Out Gold button makes.</extracomment>
        <translation>Oro al máx.</translation>
    </message>
    <message>
        <source>%1 in RetroArch</source>
        <extracomment>How a question names a game running in RetroArch, as in &quot;Save changes to %1?&quot;.</extracomment>
        <translation>%1 en RetroArch</translation>
    </message>
    <message>
        <source>Writing into the running game turns off RetroArch&apos;s hardcore achievements mode for the rest of this session.</source>
        <translation>Escribir en el juego en marcha desactiva el modo hardcore de los logros de RetroArch durante el resto de esta sesión.</translation>
    </message>
    <message>
        <source>As it was when you connected: %1; %2 gold</source>
        <extracomment>The live game&apos;s one backup in Restore Backup: its party (%1, names and levels) and gold (%2).</extracomment>
        <translation>Tal como estaba al conectar: %1; %2 de oro</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Save changes to %1?</source>
        <extracomment>%1 is the state&apos;s file name.</extracomment>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The buttons of the question, with their access keys: Save, Discard, Cancel.</extracomment>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was loaded (the emulator may have saved into this slot).</source>
        <extracomment>Asked before a save. %1 is the state&apos;s file name; a slot is one of the emulator&apos;s numbered states.</extracomment>
        <translation>%1 ha cambiado en el disco desde que se cargó (puede que el emulador haya guardado en esta ranura).</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>%1 has changed on disk (the emulator saved into this slot).</source>
        <extracomment>Asked when the player comes back to the window. %1 is the state&apos;s file name.</extracomment>
        <translation>%1 ha cambiado en el disco (el emulador ha guardado en esta ranura).</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recargar</translation>
    </message>
    <message>
        <source>&amp;Keep My Edits</source>
        <translation>&amp;Mantener mis cambios</translation>
    </message>
    <message>
        <source>Restore the backup into %1 without a backup of it as it is now?</source>
        <translation>¿Restaurar la copia de seguridad en %1 sin hacer una copia de su estado actual?</translation>
    </message>
    <message>
        <source>Save %1 without a backup?</source>
        <translation>¿Guardar %1 sin copia de seguridad?</translation>
    </message>
    <message>
        <source>Restore &amp;Without Backup</source>
        <translation>Restaurar &amp;sin copia de seguridad</translation>
    </message>
    <message>
        <source>Save &amp;Without Backup</source>
        <translation>Guardar &amp;sin copia de seguridad</translation>
    </message>
    <message>
        <source>The party of %1 has changed in the game since the editor read it. Save over it?</source>
        <extracomment>Asked before a save into a game running in RetroArch. %1 is the game&apos;s name as RetroArch reports it.</extracomment>
        <translation>El grupo de %1 ha cambiado en el juego desde que el editor lo leyó. ¿Guardar encima?</translation>
    </message>
    <message>
        <source>The party of %1 has changed in the game while you edited it.</source>
        <extracomment>Asked when the player comes back to the window. %1 is the game&apos;s name as RetroArch reports it.</extracomment>
        <translation>El grupo de %1 ha cambiado en el juego mientras lo editabas.</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that acknowledges a note and goes on.</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>There are no backups of %1 yet. One is kept before the editor first writes into it.</source>
        <translation>Aún no hay copias de seguridad de %1. Se hace una antes de que el editor escriba en él por primera vez.</translation>
    </message>
    <message>
        <source>Backups of %1, newest first. The one you restore takes the state&apos;s place; the state as it is now is kept as a backup first.</source>
        <translation>Copias de seguridad de %1, de la más reciente a la más antigua. La que restaure ocupará el lugar del estado; antes se hace una copia de seguridad del estado actual.</translation>
    </message>
    <message>
        <source>Kept</source>
        <extracomment>Column headings of the list of backups: when each was kept, and the party it holds.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>%1 as it was when you connected. Restoring writes this party and gold into the running game.</source>
        <translation>%1 tal como estaba al conectar. Restaurar escribe este grupo y este oro en el juego en marcha.</translation>
    </message>
</context>
<context>
    <name>RetroArchCompression</name>
    <message>
        <source>chunk %1 is cut short</source>
        <translation>el bloque %1 está cortado</translation>
    </message>
    <message>
        <source>chunk %1 has bytes after its compressed data</source>
        <translation>el bloque %1 tiene bytes tras sus datos comprimidos</translation>
    </message>
    <message>
        <source>chunk %1 holds more than the size its header gives</source>
        <translation>el bloque %1 contiene más que el tamaño que indica su cabecera</translation>
    </message>
    <message>
        <source>chunk %1 is damaged</source>
        <translation>el bloque %1 está dañado</translation>
    </message>
    <message>
        <source>chunk %1 does not record how much it holds</source>
        <translation>el bloque %1 no indica cuánto contiene</translation>
    </message>
    <message>
        <source>chunk %1 needs a Zstandard dictionary, which RetroArch never uses</source>
        <translation>el bloque %1 necesita un diccionario Zstandard, que RetroArch nunca usa</translation>
    </message>
    <message>
        <source>chunk %1 asks for more memory than RetroArch allows</source>
        <translation>el bloque %1 pide más memoria de la que RetroArch permite</translation>
    </message>
    <message>
        <source>chunk %1 is not a Zstandard frame</source>
        <translation>el bloque %1 no es una trama Zstandard</translation>
    </message>
    <message>
        <source>RetroArch compressed state</source>
        <translation>estado comprimido de RetroArch</translation>
    </message>
    <message>
        <source>it is cut short within its header</source>
        <translation>está cortado dentro de su cabecera</translation>
    </message>
    <message>
        <source>it is compressed with version %1, which this editor does not read</source>
        <translation>está comprimido con la versión %1, que este editor no lee</translation>
    </message>
    <message>
        <source>its chunk size of %1 bytes cannot be right</source>
        <translation>su tamaño de bloque de %1 bytes no puede ser correcto</translation>
    </message>
    <message>
        <source>its header gives a size of %1 bytes, far more than any save state</source>
        <translation>su cabecera indica un tamaño de %1 bytes, mucho más que cualquier estado guardado</translation>
    </message>
    <message>
        <source>more bytes follow the chunks that its header calls for</source>
        <translation>hay más bytes tras los bloques que indica su cabecera</translation>
    </message>
    <message>
        <source>it is cut short at chunk %1</source>
        <translation>está cortado en el bloque %1</translation>
    </message>
    <message>
        <source>chunk %1 is empty</source>
        <translation>el bloque %1 está vacío</translation>
    </message>
    <message>
        <source>it is cut short: chunk %1 runs past the end of the file</source>
        <translation>está cortado: el bloque %1 sobrepasa el final del archivo</translation>
    </message>
    <message>
        <source>chunk %1 holds fewer bytes than the chunk size</source>
        <translation>el bloque %1 contiene menos bytes que el tamaño de bloque</translation>
    </message>
    <message>
        <source>it is cut short: its chunks hold %1 of the %2 bytes its header gives</source>
        <translation>está cortado: sus bloques contienen %1 de los %2 bytes que indica su cabecera</translation>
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
        <translation>estado de RetroArch</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>su cabecera está cortada</translation>
    </message>
    <message>
        <source>its container version %1 is one this editor does not read</source>
        <translation>su versión de contenedor %1 no la lee este editor</translation>
    </message>
    <message>
        <source>it is cut short: it ends before its closing block</source>
        <translation>está cortado: termina antes de su bloque de cierre</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, where a block should begin</source>
        <translation>está dañado en el byte %1, donde debería empezar un bloque</translation>
    </message>
    <message>
        <source>it is cut short: its &quot;%1&quot; block runs past the end of the file</source>
        <translation>está cortado: su bloque «%1» sobrepasa el final del archivo</translation>
    </message>
    <message>
        <source>it has two core state blocks</source>
        <translation>tiene dos bloques de estado del núcleo</translation>
    </message>
    <message>
        <source>it has no core state block (&quot;MEM &quot;)</source>
        <translation>no tiene bloque de estado del núcleo («MEM »)</translation>
    </message>
</context>
<context>
    <name>Snes9x2005State</name>
    <message>
        <source>Snes9x 2005 core state</source>
        <translation>estado del núcleo Snes9x 2005</translation>
    </message>
    <message>
        <source>its %1 bytes are not the size of a Snes9x 2005 or 2005 Plus state built for a processor that the editor knows (%2), so where work RAM lies in it cannot be known</source>
        <translation>sus %1 bytes no son el tamaño de un estado de Snes9x 2005 o 2005 Plus compilado para un procesador que el editor conoce (%2), así que no se puede saber dónde está la memoria de trabajo</translation>
    </message>
    <message>
        <source>%1, built for %2</source>
        <translation>%1, compilado para %2</translation>
    </message>
    <message>
        <source>32-bit ARM</source>
        <translation>ARM de 32 bits</translation>
    </message>
</context>
<context>
    <name>Snes9xSnapshot</name>
    <message>
        <source>Snes9x snapshot</source>
        <translation>instantánea de Snes9x</translation>
    </message>
    <message>
        <source>its header is damaged or cut short</source>
        <translation>su cabecera está dañada o cortada</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versión %1</translation>
    </message>
    <message>
        <source>a block header at byte %1 is damaged</source>
        <translation>una cabecera de bloque en el byte %1 está dañada</translation>
    </message>
    <message>
        <source>its block &quot;%1&quot; runs past the end</source>
        <translation>su bloque «%1» sobrepasa el final</translation>
    </message>
    <message>
        <source>it has two &quot;RAM&quot; blocks</source>
        <translation>tiene dos bloques «RAM»</translation>
    </message>
    <message>
        <source>its &quot;RAM&quot; block holds %1 bytes, not the console&apos;s %2</source>
        <translation>su bloque «RAM» tiene %1 bytes, no los %2 de la consola</translation>
    </message>
    <message>
        <source>it ends in the middle of a block</source>
        <translation>termina en medio de un bloque</translation>
    </message>
    <message>
        <source>it has no &quot;RAM&quot; block</source>
        <translation>no tiene bloque «RAM»</translation>
    </message>
    <message>
        <source>Snes9x 2002 snapshot</source>
        <translation>snapshot de Snes9x 2002</translation>
    </message>
</context>
<context>
    <name>StateFile</name>
    <message>
        <source>its work RAM is too short</source>
        <translation>su memoria de trabajo (work RAM) es demasiado corta</translation>
    </message>
    <message>
        <source>it could not be put together again in its form (%1)</source>
        <translation>no se ha podido volver a montar en su forma (%1)</translation>
    </message>
</context>
<context>
    <name>StateFileChooser</name>
    <message>
        <source>Save states (%1)</source>
        <extracomment>A filter of the open dialog. Keep &quot;(%1)&quot; as it is: the dialog reads the patterns inside the parentheses.</extracomment>
        <translation>Estados guardados (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A filter of the open dialog. Keep &quot;(*)&quot; as it is: the dialog reads the pattern inside the parentheses.</extracomment>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open Save State</source>
        <extracomment>The title of the dialog that File &gt; Load opens.</extracomment>
        <translation>Abrir estado guardado</translation>
    </message>
</context>
<context>
    <name>StateForms</name>
    <message>
        <source>it is a Zstandard archive, not a save state (%1)</source>
        <translation>es un archivo Zstandard, no un estado guardado (%1)</translation>
    </message>
    <message>
        <source>it is a ZIP archive, not a save state (%1)</source>
        <translation>es un archivo ZIP, no un estado guardado (%1)</translation>
    </message>
    <message>
        <source>it is not a save state that this editor reads (%1)</source>
        <translation>no es un estado guardado que este editor lea (%1)</translation>
    </message>
    <message>
        <source>a %1</source>
        <translation>un %1</translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 in a %2</source>
        <translation>%1 dentro de un %2</translation>
    </message>
    <message>
        <source>it begins like a %1, but at %2 bytes it is far larger than any save state</source>
        <translation>empieza como un %1, pero con %2 bytes es mucho mayor que cualquier estado guardado</translation>
    </message>
    <message>
        <source>it is a %1, but what it holds is not %2 (%3)</source>
        <translation>es un %1, pero su contenido no es %2 (%3)</translation>
    </message>
    <message>
        <source>its parts do not add up</source>
        <translation>sus partes no cuadran</translation>
    </message>
    <message>
        <source>it is a %1, but %2</source>
        <translation>es un %1, pero %2</translation>
    </message>
    <message>
        <source>its work RAM ends before the party does</source>
        <translation>su memoria de trabajo (work RAM) termina antes que el grupo</translation>
    </message>
</context>
<context>
    <name>SupafaustState</name>
    <message>
        <source>Beetle Supafaust core state</source>
        <translation>estado del núcleo Beetle Supafaust</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>está cortado</translation>
    </message>
    <message>
        <source>its section &quot;SNES&quot;, which holds work RAM, is not where it should be</source>
        <translation>su sección «SNES», que contiene la memoria de trabajo, no está donde debería</translation>
    </message>
    <message>
        <source>it is too short to hold the console&apos;s work RAM</source>
        <translation>es demasiado corto para contener la memoria de trabajo (work RAM) de la consola</translation>
    </message>
    <message>
        <source>its section &quot;CPU&quot; does not follow work RAM where it should, so work RAM cannot be found safely</source>
        <translation>su sección «CPU» no sigue a la memoria de trabajo donde debería, así que la memoria de trabajo no se puede encontrar con seguridad</translation>
    </message>
</context>
<context>
    <name>ZsnesState</name>
    <message>
        <source>ZSNES save state</source>
        <translation>estado de ZSNES</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Quorvane I Save State Editor</source>
        <extracomment>The credits window&apos;s title.</extracomment>
        <translation>Acerca del editor de estados guardados de Quorvane I</translation>
    </message>
</context>
<context>
    <name>frmEditor</name>
    <message>
        <source>%1
Whole value: %2</source>
        <extracomment>A box&apos;s tooltip when its value is too long to show: its range, then the value.</extracomment>
        <translation>%1
Valor completo: %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>Rel&amp;oad</source>
        <extracomment>The File menu&apos;s access keys are each its own: Load, Reload, Open Recent, Save, Restore Backup, Exit.</extracomment>
        <translation>Rec&amp;argar</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Restaurar co&amp;pia de seguridad…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command on the menu bar beside File: opens the credits window.</extracomment>
        <translation>Acerca &amp;de</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n characters</source>
        <translation>
            <numerusform>Hasta %n carácter</numerusform>
            <numerusform>Hasta %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>0 to %1</source>
        <extracomment>The tooltip of a number box: the values it takes.</extracomment>
        <translation>0 a %1</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <extracomment>The window&apos;s title: the open state&apos;s file name, then the program&apos;s name. &quot;[*]&quot; marks unsaved changes.</extracomment>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Edit menu: takes back the step named by %1, as in &quot;Undo Level of P.2&quot;.</extracomment>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit menu: makes again the step named by %1, as in &quot;Redo Level of P.2&quot;.</extracomment>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Connect to RetroArch...</source>
        <extracomment>File menu: asks for RetroArch&apos;s network command port, then edits the party of the game it runs.</extracomment>
        <translation>Co&amp;nectar con RetroArch…</translation>
    </message>
    <message>
        <source>RetroArch on this computer, Network Command Port:</source>
        <extracomment>Asked before connecting; RetroArch&apos;s own name of the setting.</extracomment>
        <translation>RetroArch en este equipo, Network Command Port:</translation>
    </message>
    <message>
        <source>%1 (live in RetroArch)[*] - %2</source>
        <extracomment>The window&apos;s title while editing a game running in RetroArch: the game&apos;s name as RetroArch reports it, then the program&apos;s name. &quot;[*]&quot; marks unsaved changes.</extracomment>
        <translation>%1 (en vivo en RetroArch)[*] - %2</translation>
    </message>
</context>
</TS>
