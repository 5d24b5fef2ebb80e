<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>(sans nom)</translation>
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
        <translation>état du cœur bsnes-mercury</translation>
    </message>
    <message>
        <source>it is too short to hold the console&apos;s work RAM</source>
        <translation>il est trop court pour contenir la mémoire de travail (work RAM) de la console</translation>
    </message>
    <message>
        <source>its length of %1 bytes does not fit a cartridge that the editor knows for the %2 profile</source>
        <translation>sa longueur de %1 octets ne correspond à aucune cartouche que l&apos;éditeur connaît pour le profil %2</translation>
    </message>
    <message>
        <source>%1 profile</source>
        <translation>profil %1</translation>
    </message>
    <message>
        <source>its profile is not Accuracy, Balanced or Performance</source>
        <translation>son profil n&apos;est ni Accuracy, ni Balanced, ni Performance</translation>
    </message>
</context>
<context>
    <name>BsnesState</name>
    <message>
        <source>bsnes core state</source>
        <translation>état du cœur bsnes</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>son en-tête est tronqué</translation>
    </message>
    <message>
        <source>it is %2 bytes long where its header gives %1, so it is cut short or damaged</source>
        <translation>il fait %2 octets alors que son en-tête indique %1&#xa0;: il est donc tronqué ou endommagé</translation>
    </message>
    <message>
        <source>it is too short to hold the console&apos;s work RAM</source>
        <translation>il est trop court pour contenir la mémoire de travail (work RAM) de la console</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>son en-tête est endommagé</translation>
    </message>
    <message>
        <source>its length of %1 bytes does not fit a cartridge that the editor knows for bsnes v%2 with the fast PPU</source>
        <translation>sa longueur de %1 octets ne correspond à aucune cartouche que l&apos;éditeur connaît pour bsnes v%2 avec le PPU rapide</translation>
    </message>
    <message>
        <source>its length of %1 bytes does not fit a cartridge that the editor knows for bsnes v%2 with the accurate PPU</source>
        <translation>sa longueur de %1 octets ne correspond à aucune cartouche que l&apos;éditeur connaît pour bsnes v%2 avec le PPU précis</translation>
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
        <translation>Éditeur de sauvegardes d&apos;état Quorvane I&#xa0;: modifie le groupe dans une sauvegarde d&apos;état de Quorvane I, telle que l&apos;écrivent ces émulateurs&#xa0;:</translation>
    </message>
    <message>
        <source>The save state to open.</source>
        <extracomment>--help&apos;s line for the file argument.</extracomment>
        <translation>La sauvegarde d&apos;état à ouvrir.</translation>
    </message>
    <message>
        <source>%1: give one save state at most; the editor opens one at a time.</source>
        <extracomment>%1 is the program&apos;s name, as on the command line.</extracomment>
        <translation>%1&#xa0;: indiquez au plus une sauvegarde d&apos;état&#xa0;; l&apos;éditeur en ouvre une à la fois.</translation>
    </message>
    <message>
        <source>Open the game running in RetroArch on this computer instead of a save state: --retroarch [port], the port of RetroArch&apos;s network commands, %1 when none is given.</source>
        <extracomment>--help&apos;s line for --retroarch, which takes its port where the file would be: quorvane-editor --retroarch [PORT]. %1 is the port RetroArch uses unless told otherwise.</extracomment>
        <translation>Ouvrir le jeu qui tourne dans RetroArch sur cet ordinateur au lieu d&apos;une sauvegarde d&apos;état&#xa0;: --retroarch [port], le port des commandes réseau de RetroArch, %1 si aucun n&apos;est donné.</translation>
    </message>
    <message>
        <source>%1: --retroarch takes one port at most.</source>
        <extracomment>%1 is the program&apos;s name, as on the command line.</extracomment>
        <translation>%1&#xa0;: --retroarch prend un port au plus.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a port: --retroarch takes a number from 1 to 65535, or none for %3, and no save state.</source>
        <extracomment>%1 is the program&apos;s name, %2 what was given as the port, %3 the port taken when none is given.</extracomment>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un port&#xa0;: --retroarch prend un nombre de 1 à 65535, ou aucun pour %3, et pas de sauvegarde d&apos;état.</translation>
    </message>
</context>
<context>
    <name>EditorLayout</name>
    <message>
        <source>Quorvane I Save State Editor</source>
        <extracomment>The program&apos;s name, in the title bar and over its messages.</extracomment>
        <translation>Éditeur de sauvegardes d&apos;état Quorvane I</translation>
    </message>
    <message>
        <source>No Ailments</source>
        <translation>En forme</translation>
    </message>
    <message>
        <source>&amp;Max Out Gold - NO</source>
        <translation>Or au &amp;max - NON</translation>
    </message>
    <message>
        <source>Made by fans, for fans</source>
        <translation>Par et pour les fans</translation>
    </message>
    <message>
        <source>&amp;Max Out Gold - OK</source>
        <extracomment>The Max Out Gold button&apos;s caption while the choice is on.</extracomment>
        <translation>Or au &amp;max - OUI</translation>
    </message>
    <message>
        <source>HP, left box</source>
        <extracomment>Screen readers&apos; name of the left-hand one of the two HP boxes (HP is the game&apos;s word).</extracomment>
        <translation>HP, case de gauche</translation>
    </message>
    <message>
        <source>HP, right box</source>
        <extracomment>Screen readers&apos; name of the right-hand one of the two HP boxes.</extracomment>
        <translation>HP, case de droite</translation>
    </message>
    <message>
        <source>AP, left box</source>
        <extracomment>Screen readers&apos; name of the left-hand one of the two AP boxes (AP is the game&apos;s word).</extracomment>
        <translation>AP, case de gauche</translation>
    </message>
    <message>
        <source>AP, right box</source>
        <extracomment>Screen readers&apos; name of the right-hand one of the two AP boxes.</extracomment>
        <translation>AP, case de droite</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Screen readers&apos; name of the box that holds the party&apos;s gold, beside Max Out Gold.</extracomment>
        <translation>Or</translation>
    </message>
</context>
<context>
    <name>Emulators</name>
    <message>
        <source>RetroArch states</source>
        <translation>Sauvegardes d&apos;état RetroArch</translation>
    </message>
    <message>
        <source>Game.state, Game.state1 to Game.state9, and Game.state.auto for the automatic state</source>
        <translation>Game.state, Game.state1 à Game.state9, et Game.state.auto pour la sauvegarde automatique</translation>
    </message>
    <message>
        <source>Snes9x snapshots</source>
        <translation>Instantanés Snes9x</translation>
    </message>
    <message>
        <source>Game.000 to Game.009, and its backups Game.oops and Game.undo</source>
        <translation>Game.000 à Game.009, et ses copies de secours Game.oops et Game.undo</translation>
    </message>
    <message>
        <source>Mednafen states</source>
        <translation>Sauvegardes d&apos;état Mednafen</translation>
    </message>
    <message>
        <source>Game.&lt;id&gt;.mc0 to Game.&lt;id&gt;.mc9, and Game.&lt;id&gt;.mca for the state it keeps by itself</source>
        <translation>Game.&lt;id&gt;.mc0 à Game.&lt;id&gt;.mc9, et Game.&lt;id&gt;.mca pour la sauvegarde qu&apos;il garde de lui-même</translation>
    </message>
    <message>
        <source>Mesen 2 states</source>
        <translation>Sauvegardes d&apos;état Mesen 2</translation>
    </message>
    <message>
        <source>Game_1.mss to Game_10.mss, and Game_11.mss for the automatic state</source>
        <translation>Game_1.mss à Game_10.mss, et Game_11.mss pour la sauvegarde automatique</translation>
    </message>
    <message>
        <source>ZSNES states</source>
        <translation>Sauvegardes d&apos;état ZSNES</translation>
    </message>
    <message>
        <source>Game.zst, Game.zs1 to Game.zs9, and Game.z10 to Game.z99</source>
        <translation>Game.zst, Game.zs1 à Game.zs9, et Game.z10 à Game.z99</translation>
    </message>
    <message>
        <source>%1 (%2 core)</source>
        <translation>%1 (cœur %2)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>the editor reads states of %1</source>
        <translation>l&apos;éditeur lit les sauvegardes d&apos;état de %1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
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
        <translation>aucune erreur</translation>
    </message>
    <message>
        <source>permission is denied</source>
        <translation>l&apos;accès est refusé</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>une partie de son chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>its path goes through too many symbolic links, or a link that points to itself</source>
        <translation>son chemin passe par trop de liens symboliques, ou par un lien qui pointe sur lui-même</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>son nom est trop long</translation>
    </message>
    <message>
        <source>it is on a read-only file system</source>
        <translation>il se trouve sur un système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>there is no space left on the device</source>
        <translation>il n&apos;y a plus de place sur le périphérique</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota de disque est épuisé</translation>
    </message>
    <message>
        <source>the file is larger than this program may write (a file size limit is set)</source>
        <translation>le fichier est plus gros que ce que ce programme peut écrire (une limite de taille de fichier est fixée)</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>le périphérique a signalé une erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>il n&apos;y a pas assez de mémoire</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>le fichier est en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>the file and its temporary copy would be on different devices</source>
        <translation>le fichier et sa copie temporaire seraient sur des périphériques différents</translation>
    </message>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>le fichier a raccourci pendant sa lecture</translation>
    </message>
    <message>
        <source>the file is on a network share that no longer knows it</source>
        <translation>le fichier est sur un partage réseau qui ne le connaît plus</translation>
    </message>
    <message>
        <source>there is no device behind it</source>
        <translation>aucun périphérique ne se trouve derrière</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>ce fichier ou dossier n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>you do not have permission to read it</source>
        <translation>vous n&apos;avez pas le droit de le lire</translation>
    </message>
    <message>
        <source>you do not have permission to change it</source>
        <translation>vous n&apos;avez pas le droit de le modifier</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>it is a folder, not a state file</source>
        <translation>c&apos;est un dossier, pas un fichier de sauvegarde d&apos;état</translation>
    </message>
    <message>
        <source>it is not a regular file but a device, a pipe or a socket, so it cannot be a save state</source>
        <translation>ce n&apos;est pas un fichier ordinaire mais un périphérique, un tube ou une socket, ce ne peut donc pas être une sauvegarde d&apos;état</translation>
    </message>
    <message>
        <source>it has only %1 bytes, too few to hold the party, which ends at byte %2</source>
        <translation>il ne fait que %1 octets, trop peu pour contenir le groupe, qui se termine à l&apos;octet %2</translation>
    </message>
    <message>
        <source>it has only %1 bytes, but saving writes up to byte %2</source>
        <translation>il ne fait que %1 octets, mais l&apos;enregistrement écrit jusqu&apos;à l&apos;octet %2</translation>
    </message>
    <message>
        <source>member %1&apos;s experience %2 is outside 0 to %3</source>
        <translation>l&apos;expérience %2 du membre %1 n&apos;est pas comprise entre 0 et %3</translation>
    </message>
    <message>
        <source>it has changed on disk since it was loaded</source>
        <translation>il a été modifié sur le disque depuis son chargement</translation>
    </message>
    <message>
        <source>it changed while it was being saved (another program, perhaps the emulator, is writing it). Try again in a moment</source>
        <translation>il a changé pendant l&apos;enregistrement (un autre programme, peut-être l&apos;émulateur, est en train de l&apos;écrire). Réessayez dans un instant</translation>
    </message>
    <message>
        <source>it changed while it was being read (another program, perhaps the emulator, is writing it). Try again in a moment</source>
        <translation>il a changé pendant sa lecture (un autre programme, peut-être l&apos;émulateur, est en train de l&apos;écrire). Réessayez dans un instant</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not allow creating the temporary copy that a safe save needs</source>
        <translation>le dossier «&#xa0;%1&#xa0;» ne permet pas de créer la copie temporaire dont un enregistrement sûr a besoin</translation>
    </message>
    <message>
        <source>the name is too long for the temporary copy that a safe save needs</source>
        <translation>le nom est trop long pour la copie temporaire dont un enregistrement sûr a besoin</translation>
    </message>
    <message>
        <source>the temporary copy that a safe save needs could not be made: %1</source>
        <translation>la copie temporaire dont un enregistrement sûr a besoin n&apos;a pas pu être créée&#xa0;: %1</translation>
    </message>
    <message>
        <source>its extended attribute %1 could not be kept: %2</source>
        <translation>son attribut étendu %1 n&apos;a pas pu être conservé&#xa0;: %2</translation>
    </message>
    <message>
        <source>its permissions could not be kept: %1</source>
        <translation>ses droits d&apos;accès n&apos;ont pas pu être conservés&#xa0;: %1</translation>
    </message>
    <message>
        <source>the copy did not come out whole</source>
        <translation>la copie n&apos;est pas complète</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>il n&apos;y a pas assez de mémoire</translation>
    </message>
    <message>
        <source>the backup is not a state this editor reads (%1)</source>
        <translation>la copie de sauvegarde n&apos;est pas une sauvegarde d&apos;état que cet éditeur lit (%1)</translation>
    </message>
    <message>
        <source>at %1 bytes it is larger than the %2 bytes that are read of a file</source>
        <translation>avec %1 octets, il dépasse les %2 octets lus d&apos;un fichier</translation>
    </message>
    <message>
        <source>an unexpected error occurred</source>
        <translation>une erreur inattendue s&apos;est produite</translation>
    </message>
    <message>
        <source>an unexpected error occurred (%1)</source>
        <translation>une erreur inattendue s&apos;est produite (%1)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot save into &quot;%1&quot;: there is no such file any more (it was deleted, moved or renamed after it was loaded). Nothing was written.</source>
        <translation>Impossible d&apos;enregistrer dans «&#xa0;%1&#xa0;»&#xa0;: ce fichier n&apos;existe plus (il a été supprimé, déplacé ou renommé après son chargement). Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Cannot save into &quot;%1&quot;: %2. The file was not changed.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>Impossible d&apos;enregistrer dans «&#xa0;%1&#xa0;»&#xa0;: %2. Le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Cannot restore &quot;%1&quot;: %2. The file was not changed.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>Impossible de restaurer «&#xa0;%1&#xa0;»&#xa0;: %2. Le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <extracomment>A limit on backups&apos; size from the settings, in mebibytes.</extracomment>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A limit on backups&apos; size from the settings, when it is not whole MiB.</extracomment>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>its folder could not be flushed to disk: %1</source>
        <extracomment>The file was written, but the system did not confirm that its folder&apos;s entries reached the disk.</extracomment>
        <translation>son dossier n&apos;a pas pu être écrit sur le disque&#xa0;: %1</translation>
    </message>
    <message>
        <source>it does not name a file</source>
        <extracomment>The path given has no file name at its end.</extracomment>
        <translation>le chemin ne désigne aucun fichier</translation>
    </message>
    <message>
        <source>it has %1 bytes, more than the %2 a backup may hold</source>
        <translation>il fait %1 octets, plus que les %2 qu&apos;une copie de sauvegarde peut contenir</translation>
    </message>
    <message>
        <source>the system names no folder where this program may keep its data</source>
        <translation>le système n&apos;indique aucun dossier où ce programme peut garder ses données</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file where the backup folder should be</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier, là où devrait se trouver le dossier des copies de sauvegarde</translation>
    </message>
    <message>
        <source>the backup folder &quot;%1&quot; cannot be made or opened: %2</source>
        <translation>le dossier des copies de sauvegarde «&#xa0;%1&#xa0;» ne peut être ni créé ni ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>the backup folder &quot;%1&quot; cannot be opened: %2</source>
        <translation>le dossier des copies de sauvegarde «&#xa0;%1&#xa0;» ne peut pas être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>the backup folder &quot;%1&quot; cannot be made private: %2</source>
        <translation>l&apos;accès au dossier des copies de sauvegarde «&#xa0;%1&#xa0;» ne peut pas vous être réservé&#xa0;: %2</translation>
    </message>
    <message>
        <source>another copy of the editor is writing into the backup folder &quot;%1&quot;. Try again in a moment</source>
        <extracomment>Another running editor, not a copy of a file.</extracomment>
        <translation>un autre exemplaire de l&apos;éditeur est en train d&apos;écrire dans le dossier des copies de sauvegarde «&#xa0;%1&#xa0;». Réessayez dans un instant</translation>
    </message>
    <message>
        <source>the backup folder &quot;%1&quot; cannot be locked: %2</source>
        <translation>le dossier des copies de sauvegarde «&#xa0;%1&#xa0;» ne peut pas être verrouillé&#xa0;: %2</translation>
    </message>
    <message>
        <source>its folder in the backup folder &quot;%1&quot; cannot be made or opened: %2</source>
        <extracomment>&quot;its folder&quot;: the folder that holds this state&apos;s backups, inside the backup folder.</extracomment>
        <translation>son dossier dans le dossier des copies de sauvegarde «&#xa0;%1&#xa0;» ne peut être ni créé ni ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>its folder in the backup folder &quot;%1&quot; cannot be opened: %2</source>
        <translation>son dossier dans le dossier des copies de sauvegarde «&#xa0;%1&#xa0;» ne peut pas être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be read: %2</source>
        <translation>le dossier «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>the checksums of its backups, &quot;%1&quot;, cannot be read: %2</source>
        <translation>les sommes de contrôle de ses copies de sauvegarde, «&#xa0;%1&#xa0;», ne peuvent pas être lues&#xa0;: %2</translation>
    </message>
    <message>
        <source>the backup cannot be written into the folder &quot;%1&quot;: %2</source>
        <translation>la copie de sauvegarde ne peut pas être écrite dans le dossier «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <extracomment>Why a backup cannot be read: the folder that held it cannot be opened.</extracomment>
        <translation>son dossier ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a backup</source>
        <translation>c&apos;est un lien symbolique, pas une copie de sauvegarde</translation>
    </message>
    <message>
        <source>it is a folder, not a backup</source>
        <translation>c&apos;est un dossier, pas une copie de sauvegarde</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>reading it failed: %1</source>
        <translation>sa lecture a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <extracomment>&quot;it&quot; is a backup being read.</extracomment>
        <translation>elle a changé pendant sa lecture</translation>
    </message>
    <message>
        <source>its checksum cannot be read from %1: %2</source>
        <translation>sa somme de contrôle ne peut pas être lue dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no checksum was recorded for it in %1, so it cannot be checked</source>
        <translation>aucune somme de contrôle n&apos;a été enregistrée pour elle dans %1, elle ne peut donc pas être vérifiée</translation>
    </message>
    <message>
        <source>it is damaged or cut short: its %1 bytes are not those it held when it was kept</source>
        <extracomment>&quot;it&quot; is a backup: its bytes no longer match the checksum taken when it was kept.</extracomment>
        <translation>elle est endommagée ou tronquée&#xa0;: ses %1 octets ne sont pas ceux qu&apos;elle contenait quand elle a été faite</translation>
    </message>
    <message>
        <source>&quot;%1&quot; now holds the edits, but the system could not confirm that they are safely on disk: %2. Until a save succeeds, a power cut could bring back the state as it was.</source>
        <translation>«&#xa0;%1&#xa0;» contient maintenant les modifications, mais le système n&apos;a pas pu confirmer qu&apos;elles sont bien sur le disque&#xa0;: %2. Tant qu&apos;un enregistrement n&apos;a pas réussi, une coupure de courant pourrait ramener la sauvegarde d&apos;état telle qu&apos;elle était.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; now holds the backup, but the system could not confirm that it is safely on disk: %2. Until a save succeeds, a power cut could bring back the state as it was.</source>
        <translation>«&#xa0;%1&#xa0;» contient maintenant la copie de sauvegarde, mais le système n&apos;a pas pu confirmer qu&apos;elle est bien sur le disque&#xa0;: %2. Tant qu&apos;un enregistrement n&apos;a pas réussi, une coupure de courant pourrait ramener la sauvegarde d&apos;état telle qu&apos;elle était.</translation>
    </message>
    <message>
        <source>Cannot keep a backup of &quot;%1&quot;: %2.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>Impossible de faire une copie de sauvegarde de «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot list the backups of &quot;%1&quot;: %2.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>Impossible de lister les copies de sauvegarde de «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot read the backup &quot;%1&quot;: %2.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>Impossible de lire la copie de sauvegarde «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer on disk: it was deleted, moved or renamed. The party stays in the editor, edits included; Save writes into it again once it is back.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est plus sur le disque&#xa0;: il a été supprimé, déplacé ou renommé. Le groupe reste dans l&apos;éditeur, modifications comprises&#xa0;; Enregistrer y écrira de nouveau dès qu&apos;il sera revenu.</translation>
    </message>
    <message>
        <source>The old backup &quot;%1&quot; could not be removed: %2.</source>
        <translation>L&apos;ancienne copie de sauvegarde «&#xa0;%1&#xa0;» n&apos;a pas pu être supprimée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>This backup alone has %1 bytes, more than the %2 that all backups may take together; it is kept, and no older backup was removed for it.</source>
        <translation>Cette copie de sauvegarde fait à elle seule %1 octets, plus que les %2 que toutes les copies de sauvegarde peuvent occuper ensemble&#xa0;; elle est conservée, et aucune copie plus ancienne n&apos;a été supprimée pour elle.</translation>
    </message>
    <message numerus="yes">
        <source>the folder &quot;%1&quot; already holds %n backups kept within the same second</source>
        <extracomment>Backups of a state kept within the same second get numbers; the folder has used them all.</extracomment>
        <translation>
            <numerusform>le dossier «&#xa0;%1&#xa0;» contient déjà %n copie de sauvegarde faite dans la même seconde</numerusform>
            <numerusform>le dossier «&#xa0;%1&#xa0;» contient déjà %n copies de sauvegarde faites dans la même seconde</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Gzip</name>
    <message>
        <source>gzip-compressed file</source>
        <translation>fichier compressé avec gzip</translation>
    </message>
    <message>
        <source>its header is damaged or cut short</source>
        <translation>son en-tête est endommagé ou tronqué</translation>
    </message>
    <message>
        <source>it is cut short: its compressed data stops before its end</source>
        <translation>il est tronqué&#xa0;: ses données compressées s&apos;arrêtent avant leur fin</translation>
    </message>
    <message>
        <source>it unpacks to more than %1 bytes, far more than any save state</source>
        <translation>il se décompresse en plus de %1 octets, bien plus que toute sauvegarde d&apos;état</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>ses données compressées sont endommagées</translation>
    </message>
    <message>
        <source>it is cut short: it ends before the checksum that closes it</source>
        <translation>il est tronqué&#xa0;: il s&apos;arrête avant la somme de contrôle qui le termine</translation>
    </message>
    <message>
        <source>more bytes follow the end of its compressed data</source>
        <translation>d&apos;autres octets suivent la fin de ses données compressées</translation>
    </message>
    <message>
        <source>the length it records does not match its content, so it is damaged</source>
        <translation>la longueur qu&apos;il indique ne correspond pas à son contenu&#xa0;: il est donc endommagé</translation>
    </message>
    <message>
        <source>its checksum does not match its content, so it is damaged</source>
        <translation>sa somme de contrôle ne correspond pas à son contenu&#xa0;: il est donc endommagé</translation>
    </message>
</context>
<context>
    <name>LiveProblem</name>
    <message>
        <source>RetroArch did not answer on port %1 of this computer. Turn on its network commands (in RetroArch: Settings &gt; Network &gt; Network Commands, with Network Command Port %1), make sure a game runs, and connect again.</source>
        <extracomment>%1 is a UDP port number. The menu path is RetroArch&apos;s own.</extracomment>
        <translation>RetroArch n&apos;a pas répondu sur le port %1 de cet ordinateur. Activez ses commandes réseau (dans RetroArch : Réglages &gt; Réseau &gt; Commandes réseau, avec le port de commandes réseau %1), vérifiez qu&apos;un jeu tourne, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>RetroArch runs no game. Start the game in RetroArch, then connect again.</source>
        <translation>Aucun jeu ne tourne dans RetroArch. Lancez le jeu dans RetroArch, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>RetroArch runs a game for another system (%1), not for the Super Nintendo.</source>
        <extracomment>%1 is the system id RetroArch reports, such as &quot;mega_drive&quot;.</extracomment>
        <translation>RetroArch fait tourner un jeu pour un autre système (%1), pas pour la Super Nintendo.</translation>
    </message>
    <message>
        <source>The core that RetroArch runs gives no access to the game&apos;s memory, so the party cannot be edited while the game runs. Save a state in RetroArch and open it here instead: the editor follows the state file whenever RetroArch saves it again.</source>
        <translation>Le cœur utilisé par RetroArch ne donne pas accès à la mémoire du jeu : l&apos;équipe ne peut donc pas être modifiée pendant que le jeu tourne. Sauvegardez plutôt un état dans RetroArch et ouvrez-le ici : l&apos;éditeur suit le fichier chaque fois que RetroArch le sauvegarde à nouveau.</translation>
    </message>
    <message>
        <source>RetroArch&apos;s answer to %1 was not what the editor asked for. Nothing was changed in the game.</source>
        <extracomment>%1 is a RetroArch command name, such as READ_CORE_MEMORY.</extracomment>
        <translation>La réponse de RetroArch à %1 ne correspond pas à la demande de l&apos;éditeur. Rien n&apos;a été modifié dans le jeu.</translation>
    </message>
    <message>
        <source>RetroArch stopped answering on port %1: it was closed or restarted, or its network commands were turned off. Nothing was changed in the game.</source>
        <translation>RetroArch ne répond plus sur le port %1 : il a été fermé ou redémarré, ou ses commandes réseau ont été désactivées. Rien n&apos;a été modifié dans le jeu.</translation>
    </message>
    <message>
        <source>RetroArch now runs &quot;%1&quot;, not the game the editor connected to. Nothing was changed in the game; connect again to edit this one.</source>
        <translation>RetroArch fait maintenant tourner « %1 », pas le jeu auquel l&apos;éditeur s&apos;est connecté. Rien n&apos;a été modifié dans le jeu ; reconnectez-vous pour modifier celui-ci.</translation>
    </message>
    <message>
        <source>RetroArch did not pause the game for the save. Nothing was changed in the game.</source>
        <translation>RetroArch n&apos;a pas mis le jeu en pause pour l&apos;enregistrement. Rien n&apos;a été modifié dans le jeu.</translation>
    </message>
    <message>
        <source>The party changed in the game since the editor read it. Nothing was changed in the game; reload to see the party as it is now.</source>
        <translation>L&apos;équipe a changé dans le jeu depuis que l&apos;éditeur l&apos;a lue. Rien n&apos;a été modifié dans le jeu ; rechargez pour voir l&apos;équipe telle qu&apos;elle est maintenant.</translation>
    </message>
    <message>
        <source>RetroArch refused to change the game&apos;s memory (%1). Nothing was changed in the game.</source>
        <extracomment>%1 is RetroArch&apos;s own reason, in English.</extracomment>
        <translation>RetroArch a refusé de modifier la mémoire du jeu (%1). Rien n&apos;a été modifié dans le jeu.</translation>
    </message>
    <message>
        <source>The game did not keep the edits: read back after saving, the party differs from what was written. The game may hold the party elsewhere at the moment (in a battle or a menu); the edits stay here, try again once the game is back on the map.</source>
        <translation>Le jeu n&apos;a pas gardé les modifications : relue après l&apos;enregistrement, l&apos;équipe diffère de ce qui a été écrit. Le jeu garde peut-être l&apos;équipe ailleurs en ce moment (dans un combat ou un menu) ; les modifications restent ici, réessayez une fois le jeu revenu sur la carte.</translation>
    </message>
    <message>
        <source>The save failed halfway (RetroArch stopped answering or did not confirm a write), and the bytes written so far could not be put back: the party in the game may be partly edited. Load a state of the game in RetroArch, or save again once RetroArch answers.</source>
        <translation>L&apos;enregistrement a échoué en cours de route (RetroArch ne répondait plus ou n&apos;a pas confirmé une écriture), et les octets déjà écrits n&apos;ont pas pu être rétablis : l&apos;équipe dans le jeu est peut-être en partie modifiée. Chargez un état du jeu dans RetroArch, ou enregistrez à nouveau dès que RetroArch répond.</translation>
    </message>
    <message>
        <source>The edits were sent to the game, but RetroArch stopped answering on port %1 before they could be read back, so the editor cannot tell whether the game has them. The edits stay here; save again once RetroArch answers.</source>
        <translation>Les modifications ont été envoyées au jeu, mais RetroArch a cessé de répondre sur le port %1 avant qu&apos;elles puissent être relues : l&apos;éditeur ne peut donc pas savoir si le jeu les a. Les modifications restent ici ; enregistrez à nouveau dès que RetroArch répond.</translation>
    </message>
    <message>
        <source>The edits are in the game, but RetroArch did not resume it after the save. Unpause it in RetroArch.</source>
        <translation>Les modifications sont dans le jeu, mais RetroArch ne l&apos;a pas relancé après l&apos;enregistrement. Sortez-le de la pause dans RetroArch.</translation>
    </message>
    <message>
        <source>The editor is not connected to a game in RetroArch.</source>
        <translation>L&apos;éditeur n&apos;est connecté à aucun jeu dans RetroArch.</translation>
    </message>
    <message>
        <source>The editor was about to send RetroArch a request it must not send. Nothing was changed in the game.</source>
        <translation>L&apos;éditeur allait envoyer à RetroArch une requête qu&apos;il ne doit pas envoyer. Rien n&apos;a été modifié dans le jeu.</translation>
    </message>
</context>
<context>
    <name>MednafenState</name>
    <message>
        <source>%1 module</source>
        <translation>module %1</translation>
    </message>
    <message>
        <source>its work RAM (&quot;WRAM&quot;) holds %1 bytes, not the console&apos;s %2</source>
        <translation>sa mémoire de travail («&#xa0;WRAM&#xa0;») contient %1 octets, et non les %2 de la console</translation>
    </message>
    <message>
        <source>its snes module data (&quot;OmniCat&quot;) is too short to hold work RAM</source>
        <translation>les données de son module snes («&#xa0;OmniCat&#xa0;») sont trop courtes pour contenir la mémoire de travail</translation>
    </message>
    <message>
        <source>its snes module data (&quot;OmniCat&quot;) is not a bsnes state</source>
        <translation>les données de son module snes («&#xa0;OmniCat&#xa0;») ne sont pas un état bsnes</translation>
    </message>
    <message>
        <source>its snes module data is a bsnes state of version %1, not %2</source>
        <translation>les données de son module snes sont un état bsnes de version %1, et non %2</translation>
    </message>
    <message>
        <source>Mednafen save state</source>
        <translation>état Mednafen</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>son en-tête est tronqué</translation>
    </message>
    <message>
        <source>it holds %2 bytes where its header gives %1, so it is cut short or damaged</source>
        <translation>il contient %2 octets alors que son en-tête indique %1&#xa0;: il est donc tronqué ou endommagé</translation>
    </message>
    <message>
        <source>its version number is damaged</source>
        <translation>son numéro de version est endommagé</translation>
    </message>
    <message>
        <source>its preview picture of %1 x %2 pixels does not fit in it</source>
        <translation>son image d&apos;aperçu de %1 × %2 pixels n&apos;y tient pas</translation>
    </message>
    <message>
        <source>it holds no work RAM of Mednafen&apos;s snes or snes_faust module (it may be a state of another console)</source>
        <translation>il ne contient pas de mémoire de travail du module snes ou snes_faust de Mednafen (c&apos;est peut-être l&apos;état d&apos;une autre console)</translation>
    </message>
    <message>
        <source>it ends in the middle of a section header</source>
        <translation>il s&apos;arrête au milieu d&apos;un en-tête de section</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, where a section should begin</source>
        <translation>il est endommagé à l&apos;octet %1, où une section devrait commencer</translation>
    </message>
    <message>
        <source>its section &quot;%1&quot; runs past the end</source>
        <translation>sa section «&#xa0;%1&#xa0;» dépasse la fin</translation>
    </message>
    <message>
        <source>it has two sections &quot;%1&quot;</source>
        <translation>il a deux sections «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>a variable header runs past the end of its section &quot;%1&quot;</source>
        <translation>un en-tête de variable dépasse la fin de sa section «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, where a variable should begin</source>
        <translation>il est endommagé à l&apos;octet %1, où une variable devrait commencer</translation>
    </message>
    <message>
        <source>its variable &quot;%1&quot; runs past the end of its section &quot;%2&quot;</source>
        <translation>sa variable «&#xa0;%1&#xa0;» dépasse la fin de sa section «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>it holds work RAM twice</source>
        <translation>il contient deux fois la mémoire de travail</translation>
    </message>
    <message>
        <source>its section &quot;LEN&quot; is damaged</source>
        <translation>sa section «&#xa0;LEN&#xa0;» est endommagée</translation>
    </message>
    <message>
        <source>its section &quot;LEN&quot; does not give the size of its snes module data (&quot;OmniCat&quot;)</source>
        <translation>sa section «&#xa0;LEN&#xa0;» n&apos;indique pas la taille des données du module snes («&#xa0;OmniCat&#xa0;»)</translation>
    </message>
    <message>
        <source>Beetle bsnes, version 0.9.31</source>
        <translation>Beetle bsnes, version 0.9.31</translation>
    </message>
</context>
<context>
    <name>MesenSBody</name>
    <message>
        <source>Mesen-S Super NES state</source>
        <translation>état Super NES de Mesen-S</translation>
    </message>
    <message>
        <source>it is cut short in its blocks</source>
        <translation>il est tronqué dans ses blocs</translation>
    </message>
    <message>
        <source>it is cut short in its last block</source>
        <translation>il est tronqué dans son dernier bloc</translation>
    </message>
    <message>
        <source>its block at byte %1 runs past the end</source>
        <translation>son bloc à l&apos;octet %1 dépasse la fin</translation>
    </message>
    <message>
        <source>its second block is not the memory manager&apos;s with the console&apos;s work RAM</source>
        <translation>son deuxième bloc n&apos;est pas celui du gestionnaire de mémoire avec la mémoire de travail (work RAM) de la console</translation>
    </message>
    <message>
        <source>it ends before the memory manager&apos;s block, which holds work RAM</source>
        <translation>il s&apos;arrête avant le bloc du gestionnaire de mémoire, qui contient la mémoire de travail</translation>
    </message>
</context>
<context>
    <name>MesenSState</name>
    <message>
        <source>it is cut short within its header</source>
        <translation>il est tronqué dans son en-tête</translation>
    </message>
    <message>
        <source>its format version %1 is one this editor does not read</source>
        <translation>sa version de format %1 n&apos;est pas lue par cet éditeur</translation>
    </message>
    <message>
        <source>it holds a Game Boy game, not a Super NES game</source>
        <translation>il contient un jeu Game Boy, pas un jeu Super NES</translation>
    </message>
    <message>
        <source>Mesen-S core state</source>
        <translation>état du cœur Mesen-S</translation>
    </message>
    <message>
        <source>version %1.%2.%3, format %4</source>
        <translation>version %1.%2.%3, format %4</translation>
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
        <translation>console %1</translation>
    </message>
    <message>
        <source>it is cut short within its header</source>
        <translation>il est tronqué dans son en-tête</translation>
    </message>
    <message>
        <source>its format version %1 is one this editor does not read</source>
        <translation>sa version de format %1 n&apos;est pas lue par cet éditeur</translation>
    </message>
    <message>
        <source>it holds a game of the %1, not of the Super NES</source>
        <translation>il contient un jeu %1, et non Super NES</translation>
    </message>
    <message>
        <source>its picture of the screen claims %1 bytes, more than Mesen allows</source>
        <translation>son image de l&apos;écran annonce %1 octets, plus que Mesen ne le permet</translation>
    </message>
    <message>
        <source>Mesen 2 save state</source>
        <translation>état Mesen 2</translation>
    </message>
    <message>
        <source>version %1.%2.%3</source>
        <translation>version %1.%2.%3</translation>
    </message>
    <message>
        <source>its header gives a size of %1 bytes, far more than any save state</source>
        <translation>son en-tête indique une taille de %1 octets, bien plus que toute sauvegarde d&apos;état</translation>
    </message>
    <message>
        <source>it is cut short: its compressed data ends before its header says</source>
        <translation>il est tronqué&#xa0;: ses données compressées s&apos;arrêtent avant ce qu&apos;indique son en-tête</translation>
    </message>
    <message>
        <source>more bytes follow the end of its compressed data</source>
        <translation>d&apos;autres octets suivent la fin de ses données compressées</translation>
    </message>
    <message>
        <source>its compressed data stops before its end, so it is damaged</source>
        <translation>ses données compressées s&apos;arrêtent avant leur fin&#xa0;: il est donc endommagé</translation>
    </message>
    <message>
        <source>its compressed data holds more than the size its header gives</source>
        <translation>ses données compressées contiennent plus que la taille indiquée par son en-tête</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>ses données compressées sont endommagées</translation>
    </message>
    <message>
        <source>its compressed data holds less than the size its header gives</source>
        <translation>ses données compressées contiennent moins que la taille indiquée par son en-tête</translation>
    </message>
</context>
<context>
    <name>MesenSuperNesState</name>
    <message>
        <source>Mesen 2 Super NES state</source>
        <translation>état Super NES de Mesen 2</translation>
    </message>
    <message>
        <source>it is cut short in its records</source>
        <translation>il est tronqué dans ses enregistrements</translation>
    </message>
    <message>
        <source>a record at byte %1 has no name</source>
        <translation>un enregistrement à l&apos;octet %1 n&apos;a pas de nom</translation>
    </message>
    <message>
        <source>it is cut short in its last record</source>
        <translation>il est tronqué dans son dernier enregistrement</translation>
    </message>
    <message>
        <source>a record at byte %1 has a damaged name</source>
        <translation>un enregistrement à l&apos;octet %1 a un nom endommagé</translation>
    </message>
    <message>
        <source>its record &quot;%1&quot; runs past the end</source>
        <translation>son enregistrement «&#xa0;%1&#xa0;» dépasse la fin</translation>
    </message>
    <message>
        <source>it holds the console&apos;s work RAM twice</source>
        <translation>il contient deux fois la mémoire de travail de la console</translation>
    </message>
    <message>
        <source>its work RAM holds %1 bytes, not the console&apos;s %2</source>
        <translation>sa mémoire de travail contient %1 octets, et non les %2 de la console</translation>
    </message>
    <message>
        <source>it holds no work RAM (&quot;%1&quot;)</source>
        <translation>il ne contient pas de mémoire de travail («&#xa0;%1&#xa0;»)</translation>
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
        <translation>Altérations</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>The step of Undo and Redo that typing into the gold box makes.</extracomment>
        <translation>Or</translation>
    </message>
    <message>
        <source>Max Out Gold</source>
        <extracomment>The step of Undo and Redo that the Max Out Gold button makes.</extracomment>
        <translation>Or au max</translation>
    </message>
    <message>
        <source>%1 in RetroArch</source>
        <extracomment>How a question names a game running in RetroArch, as in &quot;Save changes to %1?&quot;.</extracomment>
        <translation>%1 dans RetroArch</translation>
    </message>
    <message>
        <source>Writing into the running game turns off RetroArch&apos;s hardcore achievements mode for the rest of this session.</source>
        <translation>Écrire dans le jeu en cours désactive le mode hardcore des succès de RetroArch pour le reste de cette session.</translation>
    </message>
    <message>
        <source>As it was when you connected: %1; %2 gold</source>
        <extracomment>The live game&apos;s one backup in Restore Backup: its party (%1, names and levels) and gold (%2).</extracomment>
        <translation>Tel qu&apos;au moment de la connexion : %1 ; %2 pièces d&apos;or</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Save changes to %1?</source>
        <extracomment>%1 is the state&apos;s file name.</extracomment>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The buttons of the question, with their access keys: Save, Discard, Cancel.</extracomment>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was loaded (the emulator may have saved into this slot).</source>
        <extracomment>Asked before a save. %1 is the state&apos;s file name; a slot is one of the emulator&apos;s numbered states.</extracomment>
        <translation>%1 a été modifié sur le disque depuis son chargement (l&apos;émulateur a peut-être sauvegardé dans cet emplacement).</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>%1 has changed on disk (the emulator saved into this slot).</source>
        <extracomment>Asked when the player comes back to the window. %1 is the state&apos;s file name.</extracomment>
        <translation>%1 a été modifié sur le disque (l&apos;émulateur a sauvegardé dans cet emplacement).</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>&amp;Keep My Edits</source>
        <translation>&amp;Garder mes modifications</translation>
    </message>
    <message>
        <source>Restore the backup into %1 without a backup of it as it is now?</source>
        <translation>Restaurer la copie de sauvegarde dans %1 sans d&apos;abord sauvegarder le fichier tel qu&apos;il est maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Save %1 without a backup?</source>
        <translation>Enregistrer %1 sans copie de sauvegarde&#xa0;?</translation>
    </message>
    <message>
        <source>Restore &amp;Without Backup</source>
        <translation>Restaurer &amp;sans copie de sauvegarde</translation>
    </message>
    <message>
        <source>Save &amp;Without Backup</source>
        <translation>Enregistrer &amp;sans copie de sauvegarde</translation>
    </message>
    <message>
        <source>The party of %1 has changed in the game since the editor read it. Save over it?</source>
        <extracomment>Asked before a save into a game running in RetroArch. %1 is the game&apos;s name as RetroArch reports it.</extracomment>
        <translation>Le groupe de %1 a changé dans le jeu depuis que l&apos;éditeur l&apos;a lu. Enregistrer par-dessus ?</translation>
    </message>
    <message>
        <source>The party of %1 has changed in the game while you edited it.</source>
        <extracomment>Asked when the player comes back to the window. %1 is the game&apos;s name as RetroArch reports it.</extracomment>
        <translation>Le groupe de %1 a changé dans le jeu pendant que vous le modifiiez.</translation>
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
        <translation>Restaurer une copie de sauvegarde</translation>
    </message>
    <message>
        <source>There are no backups of %1 yet. One is kept before the editor first writes into it.</source>
        <translation>Il n&apos;y a pas encore de copie de sauvegarde de %1. Une copie est faite avant que l&apos;éditeur n&apos;y écrive pour la première fois.</translation>
    </message>
    <message>
        <source>Backups of %1, newest first. The one you restore takes the state&apos;s place; the state as it is now is kept as a backup first.</source>
        <translation>Copies de sauvegarde de %1, de la plus récente à la plus ancienne. Celle que vous restaurez remplace la sauvegarde d&apos;état&#xa0;; la sauvegarde d&apos;état telle qu&apos;elle est maintenant est d&apos;abord conservée dans une copie de sauvegarde.</translation>
    </message>
    <message>
        <source>Kept</source>
        <extracomment>Column headings of the list of backups: when each was kept, and the party it holds.</extracomment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>%1 as it was when you connected. Restoring writes this party and gold into the running game.</source>
        <translation>%1 tel qu&apos;au moment de la connexion. La restauration écrit ce groupe et cet or dans le jeu en cours.</translation>
    </message>
</context>
<context>
    <name>RetroArchCompression</name>
    <message>
        <source>chunk %1 is cut short</source>
        <translation>le bloc %1 est tronqué</translation>
    </message>
    <message>
        <source>chunk %1 has bytes after its compressed data</source>
        <translation>le bloc %1 a des octets après ses données compressées</translation>
    </message>
    <message>
        <source>chunk %1 holds more than the size its header gives</source>
        <translation>le bloc %1 contient plus que la taille indiquée par son en-tête</translation>
    </message>
    <message>
        <source>chunk %1 is damaged</source>
        <translation>le bloc %1 est endommagé</translation>
    </message>
    <message>
        <source>chunk %1 does not record how much it holds</source>
        <translation>le bloc %1 n&apos;indique pas combien il contient</translation>
    </message>
    <message>
        <source>chunk %1 needs a Zstandard dictionary, which RetroArch never uses</source>
        <translation>le bloc %1 demande un dictionnaire Zstandard, que RetroArch n&apos;utilise jamais</translation>
    </message>
    <message>
        <source>chunk %1 asks for more memory than RetroArch allows</source>
        <translation>le bloc %1 demande plus de mémoire que RetroArch n&apos;en permet</translation>
    </message>
    <message>
        <source>chunk %1 is not a Zstandard frame</source>
        <translation>le bloc %1 n&apos;est pas une trame Zstandard</translation>
    </message>
    <message>
        <source>RetroArch compressed state</source>
        <translation>état RetroArch compressé</translation>
    </message>
    <message>
        <source>it is cut short within its header</source>
        <translation>il est tronqué dans son en-tête</translation>
    </message>
    <message>
        <source>it is compressed with version %1, which this editor does not read</source>
        <translation>il est compressé en version %1, que cet éditeur ne lit pas</translation>
    </message>
    <message>
        <source>its chunk size of %1 bytes cannot be right</source>
        <translation>sa taille de bloc de %1 octets ne peut pas être juste</translation>
    </message>
    <message>
        <source>its header gives a size of %1 bytes, far more than any save state</source>
        <translation>son en-tête indique une taille de %1 octets, bien plus que toute sauvegarde d&apos;état</translation>
    </message>
    <message>
        <source>more bytes follow the chunks that its header calls for</source>
        <translation>d&apos;autres octets suivent les blocs annoncés par son en-tête</translation>
    </message>
    <message>
        <source>it is cut short at chunk %1</source>
        <translation>il est tronqué au bloc %1</translation>
    </message>
    <message>
        <source>chunk %1 is empty</source>
        <translation>le bloc %1 est vide</translation>
    </message>
    <message>
        <source>it is cut short: chunk %1 runs past the end of the file</source>
        <translation>il est tronqué&#xa0;: le bloc %1 dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>chunk %1 holds fewer bytes than the chunk size</source>
        <translation>le bloc %1 contient moins d&apos;octets que la taille de bloc</translation>
    </message>
    <message>
        <source>it is cut short: its chunks hold %1 of the %2 bytes its header gives</source>
        <translation>il est tronqué&#xa0;: ses blocs contiennent %1 des %2 octets indiqués par son en-tête</translation>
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
        <translation>état RetroArch</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>son en-tête est tronqué</translation>
    </message>
    <message>
        <source>its container version %1 is one this editor does not read</source>
        <translation>sa version de conteneur %1 n&apos;est pas lue par cet éditeur</translation>
    </message>
    <message>
        <source>it is cut short: it ends before its closing block</source>
        <translation>il est tronqué&#xa0;: il s&apos;arrête avant son bloc de fin</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, where a block should begin</source>
        <translation>il est endommagé à l&apos;octet %1, où un bloc devrait commencer</translation>
    </message>
    <message>
        <source>it is cut short: its &quot;%1&quot; block runs past the end of the file</source>
        <translation>il est tronqué&#xa0;: son bloc «&#xa0;%1&#xa0;» dépasse la fin du fichier</translation>
    </message>
    <message>
        <source>it has two core state blocks</source>
        <translation>il a deux blocs d&apos;état du cœur</translation>
    </message>
    <message>
        <source>it has no core state block (&quot;MEM &quot;)</source>
        <translation>il n&apos;a pas de bloc d&apos;état du cœur («&#xa0;MEM &#xa0;»)</translation>
    </message>
</context>
<context>
    <name>Snes9x2005State</name>
    <message>
        <source>Snes9x 2005 core state</source>
        <translation>état du cœur Snes9x 2005</translation>
    </message>
    <message>
        <source>its %1 bytes are not the size of a Snes9x 2005 or 2005 Plus state built for a processor that the editor knows (%2), so where work RAM lies in it cannot be known</source>
        <translation>ses %1 octets ne sont pas la taille d&apos;un état de Snes9x 2005 ou 2005 Plus compilé pour un processeur que l&apos;éditeur connaît (%2), donc l&apos;emplacement de la mémoire de travail ne peut pas être connu</translation>
    </message>
    <message>
        <source>%1, built for %2</source>
        <translation>%1, compilé pour %2</translation>
    </message>
    <message>
        <source>32-bit ARM</source>
        <translation>ARM 32 bits</translation>
    </message>
</context>
<context>
    <name>Snes9xSnapshot</name>
    <message>
        <source>Snes9x snapshot</source>
        <translation>instantané Snes9x</translation>
    </message>
    <message>
        <source>its header is damaged or cut short</source>
        <translation>son en-tête est endommagé ou tronqué</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>a block header at byte %1 is damaged</source>
        <translation>un en-tête de bloc à l&apos;octet %1 est endommagé</translation>
    </message>
    <message>
        <source>its block &quot;%1&quot; runs past the end</source>
        <translation>son bloc «&#xa0;%1&#xa0;» dépasse la fin</translation>
    </message>
    <message>
        <source>it has two &quot;RAM&quot; blocks</source>
        <translation>il a deux blocs «&#xa0;RAM&#xa0;»</translation>
    </message>
    <message>
        <source>its &quot;RAM&quot; block holds %1 bytes, not the console&apos;s %2</source>
        <translation>son bloc «&#xa0;RAM&#xa0;» contient %1 octets, et non les %2 de la console</translation>
    </message>
    <message>
        <source>it ends in the middle of a block</source>
        <translation>il s&apos;arrête au milieu d&apos;un bloc</translation>
    </message>
    <message>
        <source>it has no &quot;RAM&quot; block</source>
        <translation>il n&apos;a pas de bloc «&#xa0;RAM&#xa0;»</translation>
    </message>
    <message>
        <source>Snes9x 2002 snapshot</source>
        <translation>instantané Snes9x 2002</translation>
    </message>
</context>
<context>
    <name>StateFile</name>
    <message>
        <source>its work RAM is too short</source>
        <translation>sa mémoire de travail (work RAM) est trop courte</translation>
    </message>
    <message>
        <source>it could not be put together again in its form (%1)</source>
        <translation>il n&apos;a pas pu être reconstitué dans sa forme (%1)</translation>
    </message>
</context>
<context>
    <name>StateFileChooser</name>
    <message>
        <source>Save states (%1)</source>
        <extracomment>A filter of the open dialog. Keep &quot;(%1)&quot; as it is: the dialog reads the patterns inside the parentheses.</extracomment>
        <translation>Sauvegardes d&apos;état (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A filter of the open dialog. Keep &quot;(*)&quot; as it is: the dialog reads the pattern inside the parentheses.</extracomment>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open Save State</source>
        <extracomment>The title of the dialog that File &gt; Load opens.</extracomment>
        <translation>Ouvrir une sauvegarde d&apos;état</translation>
    </message>
</context>
<context>
    <name>StateForms</name>
    <message>
        <source>it is a Zstandard archive, not a save state (%1)</source>
        <translation>c&apos;est une archive Zstandard, pas une sauvegarde d&apos;état (%1)</translation>
    </message>
    <message>
        <source>it is a ZIP archive, not a save state (%1)</source>
        <translation>c&apos;est une archive ZIP, pas une sauvegarde d&apos;état (%1)</translation>
    </message>
    <message>
        <source>it is not a save state that this editor reads (%1)</source>
        <translation>ce n&apos;est pas une sauvegarde d&apos;état que cet éditeur lit (%1)</translation>
    </message>
    <message>
        <source>a %1</source>
        <translation>un %1</translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 in a %2</source>
        <translation>%1 dans un %2</translation>
    </message>
    <message>
        <source>it begins like a %1, but at %2 bytes it is far larger than any save state</source>
        <translation>il commence comme un %1, mais avec %2 octets il est bien plus gros que toute sauvegarde d&apos;état</translation>
    </message>
    <message>
        <source>it is a %1, but what it holds is not %2 (%3)</source>
        <translation>c&apos;est un %1, mais son contenu n&apos;est pas %2 (%3)</translation>
    </message>
    <message>
        <source>its parts do not add up</source>
        <translation>ses parties ne concordent pas</translation>
    </message>
    <message>
        <source>it is a %1, but %2</source>
        <translation>c&apos;est un %1, mais %2</translation>
    </message>
    <message>
        <source>its work RAM ends before the party does</source>
        <translation>sa mémoire de travail (work RAM) se termine avant le groupe</translation>
    </message>
</context>
<context>
    <name>SupafaustState</name>
    <message>
        <source>Beetle Supafaust core state</source>
        <translation>état du cœur Beetle Supafaust</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>il est tronqué</translation>
    </message>
    <message>
        <source>its section &quot;SNES&quot;, which holds work RAM, is not where it should be</source>
        <translation>sa section «&#xa0;SNES&#xa0;», qui contient la mémoire de travail, n&apos;est pas là où elle devrait être</translation>
    </message>
    <message>
        <source>it is too short to hold the console&apos;s work RAM</source>
        <translation>il est trop court pour contenir la mémoire de travail (work RAM) de la console</translation>
    </message>
    <message>
        <source>its section &quot;CPU&quot; does not follow work RAM where it should, so work RAM cannot be found safely</source>
        <translation>sa section «&#xa0;CPU&#xa0;» ne suit pas la mémoire de travail là où elle le devrait, donc la mémoire de travail ne peut pas être trouvée sûrement</translation>
    </message>
</context>
<context>
    <name>ZsnesState</name>
    <message>
        <source>ZSNES save state</source>
        <translation>état ZSNES</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Quorvane I Save State Editor</source>
        <extracomment>The credits window&apos;s title.</extracomment>
        <translation>À propos de l&apos;éditeur de sauvegardes d&apos;état Quorvane I</translation>
    </message>
</context>
<context>
    <name>frmEditor</name>
    <message>
        <source>%1
Whole value: %2</source>
        <extracomment>A box&apos;s tooltip when its value is too long to show: its range, then the value.</extracomment>
        <translation>%1
Valeur complète&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>Rel&amp;oad</source>
        <extracomment>The File menu&apos;s access keys are each its own: Load, Reload, Open Recent, Save, Restore Backup, Exit.</extracomment>
        <translation>Rec&amp;harger</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Restaurer une copie de sau&amp;vegarde…</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command on the menu bar beside File: opens the credits window.</extracomment>
        <translation>À &amp;propos</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n characters</source>
        <translation>
            <numerusform>Jusqu&apos;à %n caractère</numerusform>
            <numerusform>Jusqu&apos;à %n caractères</numerusform>
        </translation>
    </message>
    <message>
        <source>0 to %1</source>
        <extracomment>The tooltip of a number box: the values it takes.</extracomment>
        <translation>0 à %1</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <extracomment>The window&apos;s title: the open state&apos;s file name, then the program&apos;s name. &quot;[*]&quot; marks unsaved changes.</extracomment>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Edit menu: takes back the step named by %1, as in &quot;Undo Level of P.2&quot;.</extracomment>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit menu: makes again the step named by %1, as in &quot;Redo Level of P.2&quot;.</extracomment>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Connect to RetroArch...</source>
        <extracomment>File menu: asks for RetroArch&apos;s network command port, then edits the party of the game it runs.</extracomment>
        <translation>Se c&amp;onnecter à RetroArch…</translation>
    </message>
    <message>
        <source>RetroArch on this computer, Network Command Port:</source>
        <extracomment>Asked before connecting; RetroArch&apos;s own name of the setting.</extracomment>
        <translation>RetroArch sur cet ordinateur, Network Command Port :</translation>
    </message>
    <message>
        <source>%1 (live in RetroArch)[*] - %2</source>
        <extracomment>The window&apos;s title while editing a game running in RetroArch: the game&apos;s name as RetroArch reports it, then the program&apos;s name. &quot;[*]&quot; marks unsaved changes.</extracomment>
        <translation>%1 (en direct dans RetroArch)[*] - %2</translation>
    </message>
</context>
</TS>
