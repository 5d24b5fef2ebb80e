<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <translation>(名前なし)</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the members of a party in the list of backups.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>Why a backup cannot be restored, as a sentence: the reason, then the sentence&apos;s end.</extracomment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>BsnesMercuryState</name>
    <message>
        <source>bsnes-mercury core state</source>
        <translation>bsnes-mercury コアのステート</translation>
    </message>
    <message>
        <source>it is too short to hold the console&apos;s work RAM</source>
        <translation>本体のワーク RAM を収めるには短すぎます</translation>
    </message>
    <message>
        <source>its length of %1 bytes does not fit a cartridge that the editor knows for the %2 profile</source>
        <translation>長さ %1 バイトは、このエディターが知る %2 プロファイルのどのカートリッジにも合いません</translation>
    </message>
    <message>
        <source>%1 profile</source>
        <translation>%1 プロファイル</translation>
    </message>
    <message>
        <source>its profile is not Accuracy, Balanced or Performance</source>
        <translation>プロファイルが Accuracy、Balanced、Performance のいずれでもありません</translation>
    </message>
</context>
<context>
    <name>BsnesState</name>
    <message>
        <source>bsnes core state</source>
        <translation>bsnes コアのステート</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>ヘッダーが途中で切れています</translation>
    </message>
    <message>
        <source>it is %2 bytes long where its header gives %1, so it is cut short or damaged</source>
        <translation>長さが %2 バイトですがヘッダーでは %1 バイトなので、途中で切れているか壊れています</translation>
    </message>
    <message>
        <source>it is too short to hold the console&apos;s work RAM</source>
        <translation>本体のワーク RAM を収めるには短すぎます</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>ヘッダーが壊れています</translation>
    </message>
    <message>
        <source>its length of %1 bytes does not fit a cartridge that the editor knows for bsnes v%2 with the fast PPU</source>
        <translation>長さ %1 バイトは、このエディターが知る高速 PPU の bsnes v%2 のどのカートリッジにも合いません</translation>
    </message>
    <message>
        <source>its length of %1 bytes does not fit a cartridge that the editor knows for bsnes v%2 with the accurate PPU</source>
        <translation>長さ %1 バイトは、このエディターが知る正確な PPU の bsnes v%2 のどのカートリッジにも合いません</translation>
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
        <translation>Quorvane I セーブステートエディター: 次のエミュレーターが書き出す Quorvane I のセーブステートのパーティーを編集します:</translation>
    </message>
    <message>
        <source>The save state to open.</source>
        <extracomment>--help&apos;s line for the file argument.</extracomment>
        <translation>開くセーブステート。</translation>
    </message>
    <message>
        <source>%1: give one save state at most; the editor opens one at a time.</source>
        <extracomment>%1 is the program&apos;s name, as on the command line.</extracomment>
        <translation>%1: セーブステートは 1 つだけ指定してください。エディターは一度に 1 つずつ開きます。</translation>
    </message>
    <message>
        <source>Open the game running in RetroArch on this computer instead of a save state: --retroarch [port], the port of RetroArch&apos;s network commands, %1 when none is given.</source>
        <extracomment>--help&apos;s line for --retroarch, which takes its port where the file would be: quorvane-editor --retroarch [PORT]. %1 is the port RetroArch uses unless told otherwise.</extracomment>
        <translation>セーブステートの代わりに、このコンピューターの RetroArch で動いているゲームを開きます: --retroarch [port]。port は RetroArch のネットワークコマンドのポートで、指定しなければ %1 です。</translation>
    </message>
    <message>
        <source>%1: --retroarch takes one port at most.</source>
        <extracomment>%1 is the program&apos;s name, as on the command line.</extracomment>
        <translation>%1: --retroarch に指定できるポートは 1 つだけです。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a port: --retroarch takes a number from 1 to 65535, or none for %3, and no save state.</source>
        <extracomment>%1 is the program&apos;s name, %2 what was given as the port, %3 the port taken when none is given.</extracomment>
        <translation>%1: 「%2」はポートではありません: --retroarch には 1 から 65535 までの数を指定するか、何も指定しないでください (%3 になります)。セーブステートは指定できません。</translation>
    </message>
</context>
<context>
    <name>EditorLayout</name>
    <message>
        <source>Quorvane I Save State Editor</source>
        <extracomment>The program&apos;s name, in the title bar and over its messages.</extracomment>
        <translation>Quorvane I セーブステートエディター</translation>
    </message>
    <message>
        <source>No Ailments</source>
        <translation>異常なし</translation>
    </message>
    <message>
        <source>&amp;Max Out Gold - NO</source>
        <translation>所持金MAX - NO(&amp;M)</translation>
    </message>
    <message>
        <source>Made by fans, for fans</source>
        <translation>ファン制作</translation>
    </message>
    <message>
        <source>&amp;Max Out Gold - OK</source>
        <extracomment>The Max Out Gold button&apos;s caption while the choice is on.</extracomment>
        <translation>所持金MAX - OK(&amp;M)</translation>
    </message>
    <message>
        <source>HP, left box</source>
        <extracomment>Screen readers&apos; name of the left-hand one of the two HP boxes (HP is the game&apos;s word).</extracomment>
        <translation>HP、左の欄</translation>
    </message>
    <message>
        <source>HP, right box</source>
        <extracomment>Screen readers&apos; name of the right-hand one of the two HP boxes.</extracomment>
        <translation>HP、右の欄</translation>
    </message>
    <message>
        <source>AP, left box</source>
        <extracomment>Screen readers&apos; name of the left-hand one of the two AP boxes (AP is the game&apos;s word).</extracomment>
        <translation>AP、左の欄</translation>
    </message>
    <message>
        <source>AP, right box</source>
        <extracomment>Screen readers&apos; name of the right-hand one of the two AP boxes.</extracomment>
        <translation>AP、右の欄</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>Screen readers&apos; name of the box that holds the party&apos;s gold, beside Max Out Gold.</extracomment>
        <translation>所持金</translation>
    </message>
</context>
<context>
    <name>Emulators</name>
    <message>
        <source>RetroArch states</source>
        <translation>RetroArch のセーブステート</translation>
    </message>
    <message>
        <source>Game.state, Game.state1 to Game.state9, and Game.state.auto for the automatic state</source>
        <translation>Game.state、Game.state1～Game.state9、自動セーブ用の Game.state.auto</translation>
    </message>
    <message>
        <source>Snes9x snapshots</source>
        <translation>Snes9x のスナップショット</translation>
    </message>
    <message>
        <source>Game.000 to Game.009, and its backups Game.oops and Game.undo</source>
        <translation>Game.000～Game.009、およびバックアップの Game.oops と Game.undo</translation>
    </message>
    <message>
        <source>Mednafen states</source>
        <translation>Mednafen のセーブステート</translation>
    </message>
    <message>
        <source>Game.&lt;id&gt;.mc0 to Game.&lt;id&gt;.mc9, and Game.&lt;id&gt;.mca for the state it keeps by itself</source>
        <translation>Game.&lt;id&gt;.mc0～Game.&lt;id&gt;.mc9、および Mednafen が自分で保存する Game.&lt;id&gt;.mca</translation>
    </message>
    <message>
        <source>Mesen 2 states</source>
        <translation>Mesen 2 のセーブステート</translation>
    </message>
    <message>
        <source>Game_1.mss to Game_10.mss, and Game_11.mss for the automatic state</source>
        <translation>Game_1.mss～Game_10.mss、自動セーブ用の Game_11.mss</translation>
    </message>
    <message>
        <source>ZSNES states</source>
        <translation>ZSNES のセーブステート</translation>
    </message>
    <message>
        <source>Game.zst, Game.zs1 to Game.zs9, and Game.z10 to Game.z99</source>
        <translation>Game.zst、Game.zs1～Game.zs9、Game.z10～Game.z99</translation>
    </message>
    <message>
        <source>%1 (%2 core)</source>
        <translation>%1 (%2 コア)</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>the editor reads states of %1</source>
        <translation>このエディターが読めるのは %1 のセーブステートです</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list but the last two, which the list&apos;s own pattern joins (&quot;a, b and c&quot;).</extracomment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>no error</source>
        <translation>エラーはありません</translation>
    </message>
    <message>
        <source>permission is denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>パスの一部がフォルダーではありません</translation>
    </message>
    <message>
        <source>its path goes through too many symbolic links, or a link that points to itself</source>
        <translation>パスがシンボリックリンクを多くたどりすぎるか、自分自身を指すリンクを通っています</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>it is on a read-only file system</source>
        <translation>読み取り専用のファイルシステム上にあります</translation>
    </message>
    <message>
        <source>there is no space left on the device</source>
        <translation>デバイスの空き容量がありません</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>ディスククォータを使い切っています</translation>
    </message>
    <message>
        <source>the file is larger than this program may write (a file size limit is set)</source>
        <translation>このプログラムが書き込める大きさを超えています (ファイルサイズの制限が設定されています)</translation>
    </message>
    <message>
        <source>the device reported an input/output error</source>
        <translation>デバイスが入出力エラーを報告しました</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>ファイルは使用中です</translation>
    </message>
    <message>
        <source>the file and its temporary copy would be on different devices</source>
        <translation>ファイルとその一時コピーが別のデバイスになってしまいます</translation>
    </message>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>読み込み中にファイルが短くなりました</translation>
    </message>
    <message>
        <source>the file is on a network share that no longer knows it</source>
        <translation>ファイルはもうそのファイルを認識しないネットワーク共有上にあります</translation>
    </message>
    <message>
        <source>there is no device behind it</source>
        <translation>その先にデバイスがありません</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>そのファイルまたはフォルダーはありません</translation>
    </message>
</context>
<context>
    <name>FileProblem</name>
    <message>
        <source>you do not have permission to read it</source>
        <translation>読み取る権限がありません</translation>
    </message>
    <message>
        <source>you do not have permission to change it</source>
        <translation>変更する権限がありません</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルは読み取り専用です</translation>
    </message>
    <message>
        <source>it is a folder, not a state file</source>
        <translation>セーブステートのファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is not a regular file but a device, a pipe or a socket, so it cannot be a save state</source>
        <translation>通常のファイルではなくデバイス、パイプ、ソケットのいずれかなので、セーブステートではありません</translation>
    </message>
    <message>
        <source>it has only %1 bytes, too few to hold the party, which ends at byte %2</source>
        <translation>%1 バイトしかなく、バイト %2 で終わるパーティーを収めるには足りません</translation>
    </message>
    <message>
        <source>it has only %1 bytes, but saving writes up to byte %2</source>
        <translation>%1 バイトしかありませんが、保存ではバイト %2 まで書き込みます</translation>
    </message>
    <message>
        <source>member %1&apos;s experience %2 is outside 0 to %3</source>
        <translation>メンバー %1 の経験値 %2 が 0～%3 の範囲外です</translation>
    </message>
    <message>
        <source>it has changed on disk since it was loaded</source>
        <translation>読み込んだ後にディスク上で変更されました</translation>
    </message>
    <message>
        <source>it changed while it was being saved (another program, perhaps the emulator, is writing it). Try again in a moment</source>
        <translation>保存中に変更されました (ほかのプログラム、たぶんエミュレーターが書き込み中です)。少し待ってからやり直してください</translation>
    </message>
    <message>
        <source>it changed while it was being read (another program, perhaps the emulator, is writing it). Try again in a moment</source>
        <translation>読み込み中に変更されました (ほかのプログラム、たぶんエミュレーターが書き込み中です)。少し待ってからやり直してください</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not allow creating the temporary copy that a safe save needs</source>
        <translation>フォルダー「%1」には、安全な保存に必要な一時コピーを作れません</translation>
    </message>
    <message>
        <source>the name is too long for the temporary copy that a safe save needs</source>
        <translation>名前が長すぎて、安全な保存に必要な一時コピーを作れません</translation>
    </message>
    <message>
        <source>the temporary copy that a safe save needs could not be made: %1</source>
        <translation>安全な保存に必要な一時コピーを作れませんでした: %1</translation>
    </message>
    <message>
        <source>its extended attribute %1 could not be kept: %2</source>
        <translation>拡張属性 %1 を保持できませんでした: %2</translation>
    </message>
    <message>
        <source>its permissions could not be kept: %1</source>
        <translation>アクセス権を保持できませんでした: %1</translation>
    </message>
    <message>
        <source>the copy did not come out whole</source>
        <translation>コピーが完全にできませんでした</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>the backup is not a state this editor reads (%1)</source>
        <translation>バックアップはこのエディターが読めるセーブステートではありません (%1)</translation>
    </message>
    <message>
        <source>at %1 bytes it is larger than the %2 bytes that are read of a file</source>
        <translation>%1 バイトあり、ファイルから読み込む上限の %2 バイトを超えています</translation>
    </message>
    <message>
        <source>an unexpected error occurred</source>
        <translation>予期しないエラーが発生しました</translation>
    </message>
    <message>
        <source>an unexpected error occurred (%1)</source>
        <translation>予期しないエラーが発生しました (%1)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>「%1」を開けません: %2。</translation>
    </message>
    <message>
        <source>Cannot save into &quot;%1&quot;: there is no such file any more (it was deleted, moved or renamed after it was loaded). Nothing was written.</source>
        <translation>「%1」に保存できません: ファイルがもうありません (読み込んだ後に削除、移動、名前の変更のいずれかが行われました)。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot save into &quot;%1&quot;: %2. The file was not changed.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>「%1」に保存できません: %2。ファイルは変更していません。</translation>
    </message>
    <message>
        <source>Cannot restore &quot;%1&quot;: %2. The file was not changed.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>「%1」を復元できません: %2。ファイルは変更していません。</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <extracomment>A limit on backups&apos; size from the settings, in mebibytes.</extracomment>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A limit on backups&apos; size from the settings, when it is not whole MiB.</extracomment>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>its folder could not be flushed to disk: %1</source>
        <extracomment>The file was written, but the system did not confirm that its folder&apos;s entries reached the disk.</extracomment>
        <translation>フォルダーをディスクに書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>it does not name a file</source>
        <extracomment>The path given has no file name at its end.</extracomment>
        <translation>パスがファイルを指していません</translation>
    </message>
    <message>
        <source>it has %1 bytes, more than the %2 a backup may hold</source>
        <translation>%1 バイトあり、バックアップに収められる %2 を超えています</translation>
    </message>
    <message>
        <source>the system names no folder where this program may keep its data</source>
        <translation>このプログラムがデータを保管できるフォルダーをシステムが示していません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file where the backup folder should be</source>
        <translation>バックアップフォルダーがあるべき場所に、ファイル「%1」があります</translation>
    </message>
    <message>
        <source>the backup folder &quot;%1&quot; cannot be made or opened: %2</source>
        <translation>バックアップフォルダー「%1」を作成することも開くこともできません: %2</translation>
    </message>
    <message>
        <source>the backup folder &quot;%1&quot; cannot be opened: %2</source>
        <translation>バックアップフォルダー「%1」を開けません: %2</translation>
    </message>
    <message>
        <source>the backup folder &quot;%1&quot; cannot be made private: %2</source>
        <translation>バックアップフォルダー「%1」をほかのユーザーから読めないようにできません: %2</translation>
    </message>
    <message>
        <source>another copy of the editor is writing into the backup folder &quot;%1&quot;. Try again in a moment</source>
        <extracomment>Another running editor, not a copy of a file.</extracomment>
        <translation>別のエディターがバックアップフォルダー「%1」に書き込み中です。少し待ってからやり直してください</translation>
    </message>
    <message>
        <source>the backup folder &quot;%1&quot; cannot be locked: %2</source>
        <translation>バックアップフォルダー「%1」をロックできません: %2</translation>
    </message>
    <message>
        <source>its folder in the backup folder &quot;%1&quot; cannot be made or opened: %2</source>
        <extracomment>&quot;its folder&quot;: the folder that holds this state&apos;s backups, inside the backup folder.</extracomment>
        <translation>バックアップフォルダー「%1」の中に、このセーブステート用のフォルダーを作成することも開くこともできません: %2</translation>
    </message>
    <message>
        <source>its folder in the backup folder &quot;%1&quot; cannot be opened: %2</source>
        <translation>バックアップフォルダー「%1」の中の、このセーブステート用のフォルダーを開けません: %2</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be read: %2</source>
        <translation>フォルダー「%1」を読み取れません: %2</translation>
    </message>
    <message>
        <source>the checksums of its backups, &quot;%1&quot;, cannot be read: %2</source>
        <translation>バックアップのチェックサム「%1」を読み取れません: %2</translation>
    </message>
    <message>
        <source>the backup cannot be written into the folder &quot;%1&quot;: %2</source>
        <translation>フォルダー「%1」にバックアップを書き込めません: %2</translation>
    </message>
    <message>
        <source>its folder cannot be opened: %1</source>
        <extracomment>Why a backup cannot be read: the folder that held it cannot be opened.</extracomment>
        <translation>フォルダーを開けません: %1</translation>
    </message>
    <message>
        <source>it is a symbolic link, not a backup</source>
        <translation>バックアップではなくシンボリックリンクです</translation>
    </message>
    <message>
        <source>it is a folder, not a backup</source>
        <translation>バックアップではなくフォルダーです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>reading it failed: %1</source>
        <translation>読み取りに失敗しました: %1</translation>
    </message>
    <message>
        <source>it changed while it was read</source>
        <extracomment>&quot;it&quot; is a backup being read.</extracomment>
        <translation>読み取り中に変更されました</translation>
    </message>
    <message>
        <source>its checksum cannot be read from %1: %2</source>
        <translation>%1 からチェックサムを読み取れません: %2</translation>
    </message>
    <message>
        <source>no checksum was recorded for it in %1, so it cannot be checked</source>
        <translation>%1 にチェックサムが記録されていないため、確認できません</translation>
    </message>
    <message>
        <source>it is damaged or cut short: its %1 bytes are not those it held when it was kept</source>
        <extracomment>&quot;it&quot; is a backup: its bytes no longer match the checksum taken when it was kept.</extracomment>
        <translation>壊れているか途中で切れています: %1 バイトの内容が、作成したときのものと一致しません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; now holds the edits, but the system could not confirm that they are safely on disk: %2. Until a save succeeds, a power cut could bring back the state as it was.</source>
        <translation>「%1」に編集内容を書き込みましたが、ディスクに確実に保存されたことをシステムが確認できませんでした: %2。保存が成功するまでは、停電でセーブステートが元に戻るおそれがあります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; now holds the backup, but the system could not confirm that it is safely on disk: %2. Until a save succeeds, a power cut could bring back the state as it was.</source>
        <translation>「%1」にバックアップを書き込みましたが、ディスクに確実に保存されたことをシステムが確認できませんでした: %2。保存が成功するまでは、停電でセーブステートが元に戻るおそれがあります。</translation>
    </message>
    <message>
        <source>Cannot keep a backup of &quot;%1&quot;: %2.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>「%1」のバックアップを作成できません: %2。</translation>
    </message>
    <message>
        <source>Cannot list the backups of &quot;%1&quot;: %2.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>「%1」のバックアップを一覧表示できません: %2。</translation>
    </message>
    <message>
        <source>Cannot read the backup &quot;%1&quot;: %2.</source>
        <extracomment>%2 is why, a clause that can stand as a sentence of its own (&quot;there is no such file or folder&quot;): join it so that it may stay in lower case (German: &quot;, denn %2&quot;).</extracomment>
        <translation>バックアップ「%1」を読み取れません: %2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer on disk: it was deleted, moved or renamed. The party stays in the editor, edits included; Save writes into it again once it is back.</source>
        <translation>「%1」はもうディスク上にありません: 削除、移動、名前の変更のいずれかが行われました。パーティーは編集内容ごとエディターに残ります。ファイルが戻れば、保存でまたそこに書き込みます。</translation>
    </message>
    <message>
        <source>The old backup &quot;%1&quot; could not be removed: %2.</source>
        <translation>古いバックアップ「%1」を削除できませんでした: %2。</translation>
    </message>
    <message>
        <source>This backup alone has %1 bytes, more than the %2 that all backups may take together; it is kept, and no older backup was removed for it.</source>
        <translation>このバックアップだけで %1 バイトあり、すべてのバックアップを合わせた上限の %2 を超えています。このバックアップは保持し、そのために古いバックアップを削除してはいません。</translation>
    </message>
    <message numerus="yes">
        <source>the folder &quot;%1&quot; already holds %n backups kept within the same second</source>
        <extracomment>Backups of a state kept within the same second get numbers; the folder has used them all.</extracomment>
        <translation>
            <numerusform>フォルダー「%1」には、同じ 1 秒の間に作ったバックアップがすでに %n 個あります</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Gzip</name>
    <message>
        <source>gzip-compressed file</source>
        <translation>gzip 圧縮ファイル</translation>
    </message>
    <message>
        <source>its header is damaged or cut short</source>
        <translation>ヘッダーが壊れているか途中で切れています</translation>
    </message>
    <message>
        <source>it is cut short: its compressed data stops before its end</source>
        <translation>途中で切れています: 圧縮データが終わりの前で途切れています</translation>
    </message>
    <message>
        <source>it unpacks to more than %1 bytes, far more than any save state</source>
        <translation>展開すると %1 バイトを超え、どのセーブステートよりもはるかに大きくなります</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>圧縮データが壊れています</translation>
    </message>
    <message>
        <source>it is cut short: it ends before the checksum that closes it</source>
        <translation>途中で切れています: 最後のチェックサムの前で終わっています</translation>
    </message>
    <message>
        <source>more bytes follow the end of its compressed data</source>
        <translation>圧縮データの終わりの後にまだバイトが続いています</translation>
    </message>
    <message>
        <source>the length it records does not match its content, so it is damaged</source>
        <translation>記録された長さが中身と合わないため、壊れています</translation>
    </message>
    <message>
        <source>its checksum does not match its content, so it is damaged</source>
        <translation>チェックサムが中身と合わないため、壊れています</translation>
    </message>
</context>
<context>
    <name>LiveProblem</name>
    <message>
        <source>RetroArch did not answer on port %1 of this computer. Turn on its network commands (in RetroArch: Settings &gt; Network &gt; Network Commands, with Network Command Port %1), make sure a game runs, and connect again.</source>
        <extracomment>%1 is a UDP port number. The menu path is RetroArch&apos;s own.</extracomment>
        <translation>このコンピューターのポート %1 で RetroArch が応答しませんでした。ネットワークコマンドを有効にし（RetroArch の 設定 &gt; ネットワーク &gt; ネットワークコマンド、ネットワークコマンドポートは %1）、ゲームが動いていることを確かめてから、もう一度接続してください。</translation>
    </message>
    <message>
        <source>RetroArch runs no game. Start the game in RetroArch, then connect again.</source>
        <translation>RetroArch でゲームが動いていません。RetroArch でゲームを始めてから、もう一度接続してください。</translation>
    </message>
    <message>
        <source>RetroArch runs a game for another system (%1), not for the Super Nintendo.</source>
        <extracomment>%1 is the system id RetroArch reports, such as &quot;mega_drive&quot;.</extracomment>
        <translation>RetroArch で動いているのは別のシステム（%1）のゲームで、スーパーファミコンのものではありません。</translation>
    </message>
    <message>
        <source>The core that RetroArch runs gives no access to the game&apos;s memory, so the party cannot be edited while the game runs. Save a state in RetroArch and open it here instead: the editor follows the state file whenever RetroArch saves it again.</source>
        <translation>RetroArch が使っているコアはゲームのメモリーへのアクセスを提供しないため、ゲームを動かしたままパーティーを編集することはできません。代わりに RetroArch でステートを保存し、ここで開いてください。RetroArch が保存し直すたびに、エディターはそのファイルを追いかけます。</translation>
    </message>
    <message>
        <source>RetroArch&apos;s answer to %1 was not what the editor asked for. Nothing was changed in the game.</source>
        <extracomment>%1 is a RetroArch command name, such as READ_CORE_MEMORY.</extracomment>
        <translation>%1 に対する RetroArch の応答は、エディターが求めたものではありませんでした。ゲームには何も変更されていません。</translation>
    </message>
    <message>
        <source>RetroArch stopped answering on port %1: it was closed or restarted, or its network commands were turned off. Nothing was changed in the game.</source>
        <translation>ポート %1 の RetroArch が応答しなくなりました。終了または再起動されたか、ネットワークコマンドが無効にされました。ゲームには何も変更されていません。</translation>
    </message>
    <message>
        <source>RetroArch now runs &quot;%1&quot;, not the game the editor connected to. Nothing was changed in the game; connect again to edit this one.</source>
        <translation>RetroArch で動いているのは「%1」で、エディターが接続したゲームではありません。ゲームには何も変更されていません。このゲームを編集するには、もう一度接続してください。</translation>
    </message>
    <message>
        <source>RetroArch did not pause the game for the save. Nothing was changed in the game.</source>
        <translation>保存のために RetroArch がゲームを一時停止しませんでした。ゲームには何も変更されていません。</translation>
    </message>
    <message>
        <source>The party changed in the game since the editor read it. Nothing was changed in the game; reload to see the party as it is now.</source>
        <translation>エディターが読み込んだ後に、ゲーム内のパーティーが変わりました。ゲームには何も変更されていません。今のパーティーを見るには再読み込みしてください。</translation>
    </message>
    <message>
        <source>RetroArch refused to change the game&apos;s memory (%1). Nothing was changed in the game.</source>
        <extracomment>%1 is RetroArch&apos;s own reason, in English.</extracomment>
        <translation>RetroArch はゲームのメモリーの変更を拒否しました（%1）。ゲームには何も変更されていません。</translation>
    </message>
    <message>
        <source>The game did not keep the edits: read back after saving, the party differs from what was written. The game may hold the party elsewhere at the moment (in a battle or a menu); the edits stay here, try again once the game is back on the map.</source>
        <translation>ゲームは編集内容を保持しませんでした。保存後に読み直したパーティーが、書き込んだ内容と違います。ゲームが今はパーティーを別の場所（戦闘中やメニュー）に置いているのかもしれません。編集内容はここに残っています。ゲームがマップに戻ってから、もう一度試してください。</translation>
    </message>
    <message>
        <source>The save failed halfway (RetroArch stopped answering or did not confirm a write), and the bytes written so far could not be put back: the party in the game may be partly edited. Load a state of the game in RetroArch, or save again once RetroArch answers.</source>
        <translation>保存が途中で失敗し（RetroArch が応答しなくなったか、書き込みを確認しませんでした）、それまでに書き込んだバイトを元に戻せませんでした。ゲーム内のパーティーは一部だけ編集されているかもしれません。RetroArch でゲームのステートをロードするか、RetroArch が応答するようになってから保存し直してください。</translation>
    </message>
    <message>
        <source>The edits were sent to the game, but RetroArch stopped answering on port %1 before they could be read back, so the editor cannot tell whether the game has them. The edits stay here; save again once RetroArch answers.</source>
        <translation>編集内容はゲームに送られましたが、読み直す前にポート %1 の RetroArch が応答しなくなったため、ゲームに反映されたかどうか分かりません。編集内容はここに残っています。RetroArch が応答するようになってから保存し直してください。</translation>
    </message>
    <message>
        <source>The edits are in the game, but RetroArch did not resume it after the save. Unpause it in RetroArch.</source>
        <translation>編集内容はゲームに入りましたが、保存後に RetroArch がゲームを再開しませんでした。RetroArch で一時停止を解除してください。</translation>
    </message>
    <message>
        <source>The editor is not connected to a game in RetroArch.</source>
        <translation>エディターは RetroArch のゲームに接続していません。</translation>
    </message>
    <message>
        <source>The editor was about to send RetroArch a request it must not send. Nothing was changed in the game.</source>
        <translation>エディターは RetroArch に送ってはならない要求を送ろうとしました。ゲームには何も変更されていません。</translation>
    </message>
</context>
<context>
    <name>MednafenState</name>
    <message>
        <source>%1 module</source>
        <translation>%1 モジュール</translation>
    </message>
    <message>
        <source>its work RAM (&quot;WRAM&quot;) holds %1 bytes, not the console&apos;s %2</source>
        <translation>ワーク RAM (「WRAM」) が %1 バイトで、本体の %2 バイトと違います</translation>
    </message>
    <message>
        <source>its snes module data (&quot;OmniCat&quot;) is too short to hold work RAM</source>
        <translation>snes モジュールのデータ (「OmniCat」) がワーク RAM を収めるには短すぎます</translation>
    </message>
    <message>
        <source>its snes module data (&quot;OmniCat&quot;) is not a bsnes state</source>
        <translation>snes モジュールのデータ (「OmniCat」) が bsnes のステートではありません</translation>
    </message>
    <message>
        <source>its snes module data is a bsnes state of version %1, not %2</source>
        <translation>snes モジュールのデータがバージョン %2 ではなく %1 の bsnes ステートです</translation>
    </message>
    <message>
        <source>Mednafen save state</source>
        <translation>Mednafen のセーブステート</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>ヘッダーが途中で切れています</translation>
    </message>
    <message>
        <source>it holds %2 bytes where its header gives %1, so it is cut short or damaged</source>
        <translation>%2 バイトありますがヘッダーでは %1 バイトなので、途中で切れているか壊れています</translation>
    </message>
    <message>
        <source>its version number is damaged</source>
        <translation>バージョン番号が壊れています</translation>
    </message>
    <message>
        <source>its preview picture of %1 x %2 pixels does not fit in it</source>
        <translation>%1 × %2 ピクセルのプレビュー画像が収まりきっていません</translation>
    </message>
    <message>
        <source>it holds no work RAM of Mednafen&apos;s snes or snes_faust module (it may be a state of another console)</source>
        <translation>Mednafen の snes または snes_faust モジュールのワーク RAM がありません (ほかの機種のステートかもしれません)</translation>
    </message>
    <message>
        <source>it ends in the middle of a section header</source>
        <translation>セクションヘッダーの途中で終わっています</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, where a section should begin</source>
        <translation>セクションが始まるはずのバイト %1 で壊れています</translation>
    </message>
    <message>
        <source>its section &quot;%1&quot; runs past the end</source>
        <translation>セクション「%1」が終わりを越えています</translation>
    </message>
    <message>
        <source>it has two sections &quot;%1&quot;</source>
        <translation>セクション「%1」が 2 つあります</translation>
    </message>
    <message>
        <source>a variable header runs past the end of its section &quot;%1&quot;</source>
        <translation>変数ヘッダーがセクション「%1」の終わりを越えています</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, where a variable should begin</source>
        <translation>変数が始まるはずのバイト %1 で壊れています</translation>
    </message>
    <message>
        <source>its variable &quot;%1&quot; runs past the end of its section &quot;%2&quot;</source>
        <translation>変数「%1」がセクション「%2」の終わりを越えています</translation>
    </message>
    <message>
        <source>it holds work RAM twice</source>
        <translation>ワーク RAM が 2 つあります</translation>
    </message>
    <message>
        <source>its section &quot;LEN&quot; is damaged</source>
        <translation>セクション「LEN」が壊れています</translation>
    </message>
    <message>
        <source>its section &quot;LEN&quot; does not give the size of its snes module data (&quot;OmniCat&quot;)</source>
        <translation>セクション「LEN」が snes モジュールのデータ (「OmniCat」) のサイズと一致しません</translation>
    </message>
    <message>
        <source>Beetle bsnes, version 0.9.31</source>
        <translation>Beetle bsnes、バージョン 0.9.31</translation>
    </message>
</context>
<context>
    <name>MesenSBody</name>
    <message>
        <source>Mesen-S Super NES state</source>
        <translation>Mesen-S のスーパーファミコン用ステート</translation>
    </message>
    <message>
        <source>it is cut short in its blocks</source>
        <translation>ブロックの途中で途切れています</translation>
    </message>
    <message>
        <source>it is cut short in its last block</source>
        <translation>最後のブロックの途中で途切れています</translation>
    </message>
    <message>
        <source>its block at byte %1 runs past the end</source>
        <translation>バイト %1 のブロックが末尾を越えています</translation>
    </message>
    <message>
        <source>its second block is not the memory manager&apos;s with the console&apos;s work RAM</source>
        <translation>2 番目のブロックが、本体のワーク RAM を持つメモリーマネージャーのものではありません</translation>
    </message>
    <message>
        <source>it ends before the memory manager&apos;s block, which holds work RAM</source>
        <translation>ワーク RAM を持つメモリーマネージャーのブロックより前で終わっています</translation>
    </message>
</context>
<context>
    <name>MesenSState</name>
    <message>
        <source>it is cut short within its header</source>
        <translation>ヘッダーの途中で切れています</translation>
    </message>
    <message>
        <source>its format version %1 is one this editor does not read</source>
        <translation>形式バージョン %1 はこのエディターでは読めません</translation>
    </message>
    <message>
        <source>it holds a Game Boy game, not a Super NES game</source>
        <translation>スーパーファミコンではなくゲームボーイのゲームのステートです</translation>
    </message>
    <message>
        <source>Mesen-S core state</source>
        <translation>Mesen-S コアのステート</translation>
    </message>
    <message>
        <source>version %1.%2.%3, format %4</source>
        <translation>バージョン %1.%2.%3、形式 %4</translation>
    </message>
</context>
<context>
    <name>MesenState</name>
    <message>
        <source>Super NES</source>
        <translation>スーパーファミコン</translation>
    </message>
    <message>
        <source>Game Boy</source>
        <translation>ゲームボーイ</translation>
    </message>
    <message>
        <source>NES</source>
        <translation>ファミコン</translation>
    </message>
    <message>
        <source>PC Engine</source>
        <translation>PCエンジン</translation>
    </message>
    <message>
        <source>Master System</source>
        <translation>マスターシステム</translation>
    </message>
    <message>
        <source>Game Boy Advance</source>
        <translation>ゲームボーイアドバンス</translation>
    </message>
    <message>
        <source>WonderSwan</source>
        <translation>ワンダースワン</translation>
    </message>
    <message>
        <source>console %1</source>
        <translation>機種 %1</translation>
    </message>
    <message>
        <source>it is cut short within its header</source>
        <translation>ヘッダーの途中で切れています</translation>
    </message>
    <message>
        <source>its format version %1 is one this editor does not read</source>
        <translation>形式バージョン %1 はこのエディターでは読めません</translation>
    </message>
    <message>
        <source>it holds a game of the %1, not of the Super NES</source>
        <translation>スーパーファミコンではなく%1のゲームが入っています</translation>
    </message>
    <message>
        <source>its picture of the screen claims %1 bytes, more than Mesen allows</source>
        <translation>画面の画像が %1 バイトとされていて、Mesen が許す大きさを超えています</translation>
    </message>
    <message>
        <source>Mesen 2 save state</source>
        <translation>Mesen 2 のセーブステート</translation>
    </message>
    <message>
        <source>version %1.%2.%3</source>
        <translation>バージョン %1.%2.%3</translation>
    </message>
    <message>
        <source>its header gives a size of %1 bytes, far more than any save state</source>
        <translation>ヘッダーのサイズが %1 バイトで、どのセーブステートよりもはるかに大きいです</translation>
    </message>
    <message>
        <source>it is cut short: its compressed data ends before its header says</source>
        <translation>途中で切れています: 圧縮データがヘッダーの示す位置より前で終わっています</translation>
    </message>
    <message>
        <source>more bytes follow the end of its compressed data</source>
        <translation>圧縮データの終わりの後にまだバイトが続いています</translation>
    </message>
    <message>
        <source>its compressed data stops before its end, so it is damaged</source>
        <translation>圧縮データが終わりの前で途切れているため、壊れています</translation>
    </message>
    <message>
        <source>its compressed data holds more than the size its header gives</source>
        <translation>圧縮データの中身がヘッダーのサイズより多くなっています</translation>
    </message>
    <message>
        <source>its compressed data is damaged</source>
        <translation>圧縮データが壊れています</translation>
    </message>
    <message>
        <source>its compressed data holds less than the size its header gives</source>
        <translation>圧縮データの中身がヘッダーのサイズより少なくなっています</translation>
    </message>
</context>
<context>
    <name>MesenSuperNesState</name>
    <message>
        <source>Mesen 2 Super NES state</source>
        <translation>Mesen 2 のスーパーファミコン用ステート</translation>
    </message>
    <message>
        <source>it is cut short in its records</source>
        <translation>レコードの途中で切れています</translation>
    </message>
    <message>
        <source>a record at byte %1 has no name</source>
        <translation>バイト %1 のレコードに名前がありません</translation>
    </message>
    <message>
        <source>it is cut short in its last record</source>
        <translation>最後のレコードの途中で切れています</translation>
    </message>
    <message>
        <source>a record at byte %1 has a damaged name</source>
        <translation>バイト %1 のレコードの名前が壊れています</translation>
    </message>
    <message>
        <source>its record &quot;%1&quot; runs past the end</source>
        <translation>レコード「%1」が終わりを越えています</translation>
    </message>
    <message>
        <source>it holds the console&apos;s work RAM twice</source>
        <translation>本体のワーク RAM が 2 つあります</translation>
    </message>
    <message>
        <source>its work RAM holds %1 bytes, not the console&apos;s %2</source>
        <translation>ワーク RAM が %1 バイトで、本体の %2 バイトと違います</translation>
    </message>
    <message>
        <source>it holds no work RAM (&quot;%1&quot;)</source>
        <translation>ワーク RAM (「%1」) がありません</translation>
    </message>
</context>
<context>
    <name>OpenState</name>
    <message>
        <source>%1 of %2</source>
        <extracomment>What an Undo or Redo changes back: a field (%1) of a member (%2, the member&apos;s tab, &quot;P.2&quot;).</extracomment>
        <translation>%2 の %1</translation>
    </message>
    <message>
        <source>Ailments</source>
        <extracomment>A step of Undo and Redo: the No Ailments box of a member, as in &quot;Ailments of P.2&quot;.</extracomment>
        <translation>状態異常</translation>
    </message>
    <message>
        <source>Gold</source>
        <extracomment>The step of Undo and Redo that typing into the gold box makes.</extracomment>
        <translation>所持金</translation>
    </message>
    <message>
        <source>Max Out Gold</source>
        <extracomment>The step of Undo and Redo that the Max Out Gold button makes.</extracomment>
        <translation>所持金MAX</translation>
    </message>
    <message>
        <source>%1 in RetroArch</source>
        <extracomment>How a question names a game running in RetroArch, as in &quot;Save changes to %1?&quot;.</extracomment>
        <translation>RetroArch の %1</translation>
    </message>
    <message>
        <source>Writing into the running game turns off RetroArch&apos;s hardcore achievements mode for the rest of this session.</source>
        <translation>実行中のゲームに書き込むと、このセッションの残りの間、RetroArch の実績のハードコアモードがオフになります。</translation>
    </message>
    <message>
        <source>As it was when you connected: %1; %2 gold</source>
        <extracomment>The live game&apos;s one backup in Restore Backup: its party (%1, names and levels) and gold (%2).</extracomment>
        <translation>接続したときの状態: %1、ゴールド %2</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Save changes to %1?</source>
        <extracomment>%1 is the state&apos;s file name.</extracomment>
        <translation>%1 への変更を保存しますか?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <extracomment>The buttons of the question, with their access keys: Save, Discard, Cancel.</extracomment>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>破棄(&amp;D)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was loaded (the emulator may have saved into this slot).</source>
        <extracomment>Asked before a save. %1 is the state&apos;s file name; a slot is one of the emulator&apos;s numbered states.</extracomment>
        <translation>%1 は読み込んだ後にディスク上で変更されました(エミュレーターがこのスロットにセーブした可能性があります)。</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>上書き(&amp;O)</translation>
    </message>
    <message>
        <source>%1 has changed on disk (the emulator saved into this slot).</source>
        <extracomment>Asked when the player comes back to the window. %1 is the state&apos;s file name.</extracomment>
        <translation>%1 はディスク上で変更されました(エミュレーターがこのスロットにセーブしました)。</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Keep My Edits</source>
        <translation>編集内容を保持(&amp;K)</translation>
    </message>
    <message>
        <source>Restore the backup into %1 without a backup of it as it is now?</source>
        <translation>現在の %1 をバックアップせずにバックアップから復元しますか?</translation>
    </message>
    <message>
        <source>Save %1 without a backup?</source>
        <translation>%1 をバックアップせずに保存しますか?</translation>
    </message>
    <message>
        <source>Restore &amp;Without Backup</source>
        <translation>バックアップせずに復元(&amp;W)</translation>
    </message>
    <message>
        <source>Save &amp;Without Backup</source>
        <translation>バックアップせずに保存(&amp;W)</translation>
    </message>
    <message>
        <source>The party of %1 has changed in the game since the editor read it. Save over it?</source>
        <extracomment>Asked before a save into a game running in RetroArch. %1 is the game&apos;s name as RetroArch reports it.</extracomment>
        <translation>エディターが読み込んだ後に、%1 のパーティーがゲーム内で変わりました。上書きして保存しますか?</translation>
    </message>
    <message>
        <source>The party of %1 has changed in the game while you edited it.</source>
        <extracomment>Asked when the player comes back to the window. %1 is the game&apos;s name as RetroArch reports it.</extracomment>
        <translation>編集中に、%1 のパーティーがゲーム内で変わりました。</translation>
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
        <translation>バックアップから復元</translation>
    </message>
    <message>
        <source>There are no backups of %1 yet. One is kept before the editor first writes into it.</source>
        <translation>%1 のバックアップはまだありません。エディターが初めて書き込む前に作成します。</translation>
    </message>
    <message>
        <source>Backups of %1, newest first. The one you restore takes the state&apos;s place; the state as it is now is kept as a backup first.</source>
        <translation>%1 のバックアップです (新しい順)。復元したバックアップがセーブステートと置き換わります。その前に、現在のセーブステートもバックアップします。</translation>
    </message>
    <message>
        <source>Kept</source>
        <extracomment>Column headings of the list of backups: when each was kept, and the party it holds.</extracomment>
        <translation>日時</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>パーティー</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>復元(&amp;R)</translation>
    </message>
    <message>
        <source>%1 as it was when you connected. Restoring writes this party and gold into the running game.</source>
        <translation>接続したときの %1 です。復元すると、このパーティーとゴールドが実行中のゲームに書き込まれます。</translation>
    </message>
</context>
<context>
    <name>RetroArchCompression</name>
    <message>
        <source>chunk %1 is cut short</source>
        <translation>チャンク %1 が途中で切れています</translation>
    </message>
    <message>
        <source>chunk %1 has bytes after its compressed data</source>
        <translation>チャンク %1 の圧縮データの後にバイトがあります</translation>
    </message>
    <message>
        <source>chunk %1 holds more than the size its header gives</source>
        <translation>チャンク %1 の中身がヘッダーのサイズより多くなっています</translation>
    </message>
    <message>
        <source>chunk %1 is damaged</source>
        <translation>チャンク %1 が壊れています</translation>
    </message>
    <message>
        <source>chunk %1 does not record how much it holds</source>
        <translation>チャンク %1 に中身の大きさが記録されていません</translation>
    </message>
    <message>
        <source>chunk %1 needs a Zstandard dictionary, which RetroArch never uses</source>
        <translation>チャンク %1 には RetroArch が使わない Zstandard 辞書が必要です</translation>
    </message>
    <message>
        <source>chunk %1 asks for more memory than RetroArch allows</source>
        <translation>チャンク %1 が RetroArch の許すより多くのメモリを要求しています</translation>
    </message>
    <message>
        <source>chunk %1 is not a Zstandard frame</source>
        <translation>チャンク %1 は Zstandard フレームではありません</translation>
    </message>
    <message>
        <source>RetroArch compressed state</source>
        <translation>RetroArch の圧縮ステート</translation>
    </message>
    <message>
        <source>it is cut short within its header</source>
        <translation>ヘッダーの途中で切れています</translation>
    </message>
    <message>
        <source>it is compressed with version %1, which this editor does not read</source>
        <translation>このエディターでは読めないバージョン %1 で圧縮されています</translation>
    </message>
    <message>
        <source>its chunk size of %1 bytes cannot be right</source>
        <translation>チャンクサイズ %1 バイトは正しいはずがありません</translation>
    </message>
    <message>
        <source>its header gives a size of %1 bytes, far more than any save state</source>
        <translation>ヘッダーのサイズが %1 バイトで、どのセーブステートよりもはるかに大きいです</translation>
    </message>
    <message>
        <source>more bytes follow the chunks that its header calls for</source>
        <translation>ヘッダーが示すチャンクの後にまだバイトが続いています</translation>
    </message>
    <message>
        <source>it is cut short at chunk %1</source>
        <translation>チャンク %1 で途中で切れています</translation>
    </message>
    <message>
        <source>chunk %1 is empty</source>
        <translation>チャンク %1 が空です</translation>
    </message>
    <message>
        <source>it is cut short: chunk %1 runs past the end of the file</source>
        <translation>途中で切れています: チャンク %1 がファイルの終わりを越えています</translation>
    </message>
    <message>
        <source>chunk %1 holds fewer bytes than the chunk size</source>
        <translation>チャンク %1 のバイト数がチャンクサイズより少なくなっています</translation>
    </message>
    <message>
        <source>it is cut short: its chunks hold %1 of the %2 bytes its header gives</source>
        <translation>途中で切れています: チャンクにはヘッダーが示す %2 バイトのうち %1 バイトしかありません</translation>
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
        <translation>RetroArch のステート</translation>
    </message>
    <message>
        <source>its header is cut short</source>
        <translation>ヘッダーが途中で切れています</translation>
    </message>
    <message>
        <source>its container version %1 is one this editor does not read</source>
        <translation>コンテナーのバージョン %1 はこのエディターでは読めません</translation>
    </message>
    <message>
        <source>it is cut short: it ends before its closing block</source>
        <translation>途中で切れています: 最後のブロックの前で終わっています</translation>
    </message>
    <message>
        <source>it is damaged at byte %1, where a block should begin</source>
        <translation>ブロックが始まるはずのバイト %1 で壊れています</translation>
    </message>
    <message>
        <source>it is cut short: its &quot;%1&quot; block runs past the end of the file</source>
        <translation>途中で切れています: ブロック「%1」がファイルの終わりを越えています</translation>
    </message>
    <message>
        <source>it has two core state blocks</source>
        <translation>コアのステートのブロックが 2 つあります</translation>
    </message>
    <message>
        <source>it has no core state block (&quot;MEM &quot;)</source>
        <translation>コアのステートのブロック (「MEM 」) がありません</translation>
    </message>
</context>
<context>
    <name>Snes9x2005State</name>
    <message>
        <source>Snes9x 2005 core state</source>
        <translation>Snes9x 2005 コアのステート</translation>
    </message>
    <message>
        <source>its %1 bytes are not the size of a Snes9x 2005 or 2005 Plus state built for a processor that the editor knows (%2), so where work RAM lies in it cannot be known</source>
        <translation>%1 バイトは、エディターが知っているプロセッサー (%2) 向けにビルドされた Snes9x 2005 または 2005 Plus のステートのサイズではないため、ワーク RAM の位置を特定できません</translation>
    </message>
    <message>
        <source>%1, built for %2</source>
        <translation>%1、%2 向けビルド</translation>
    </message>
    <message>
        <source>32-bit ARM</source>
        <translation>32 ビット ARM</translation>
    </message>
</context>
<context>
    <name>Snes9xSnapshot</name>
    <message>
        <source>Snes9x snapshot</source>
        <translation>Snes9x のスナップショット</translation>
    </message>
    <message>
        <source>its header is damaged or cut short</source>
        <translation>ヘッダーが壊れているか途中で切れています</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>a block header at byte %1 is damaged</source>
        <translation>バイト %1 のブロックヘッダーが壊れています</translation>
    </message>
    <message>
        <source>its block &quot;%1&quot; runs past the end</source>
        <translation>ブロック「%1」が終わりを越えています</translation>
    </message>
    <message>
        <source>it has two &quot;RAM&quot; blocks</source>
        <translation>「RAM」ブロックが 2 つあります</translation>
    </message>
    <message>
        <source>its &quot;RAM&quot; block holds %1 bytes, not the console&apos;s %2</source>
        <translation>「RAM」ブロックが %1 バイトで、本体の %2 バイトと違います</translation>
    </message>
    <message>
        <source>it ends in the middle of a block</source>
        <translation>ブロックの途中で終わっています</translation>
    </message>
    <message>
        <source>it has no &quot;RAM&quot; block</source>
        <translation>「RAM」ブロックがありません</translation>
    </message>
    <message>
        <source>Snes9x 2002 snapshot</source>
        <translation>Snes9x 2002 のスナップショット</translation>
    </message>
</context>
<context>
    <name>StateFile</name>
    <message>
        <source>its work RAM is too short</source>
        <translation>ワーク RAM が短すぎます</translation>
    </message>
    <message>
        <source>it could not be put together again in its form (%1)</source>
        <translation>元の形式に組み立て直せませんでした (%1)</translation>
    </message>
</context>
<context>
    <name>StateFileChooser</name>
    <message>
        <source>Save states (%1)</source>
        <extracomment>A filter of the open dialog. Keep &quot;(%1)&quot; as it is: the dialog reads the patterns inside the parentheses.</extracomment>
        <translation>セーブステート (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>A filter of the open dialog. Keep &quot;(*)&quot; as it is: the dialog reads the pattern inside the parentheses.</extracomment>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Open Save State</source>
        <extracomment>The title of the dialog that File &gt; Load opens.</extracomment>
        <translation>セーブステートを開く</translation>
    </message>
</context>
<context>
    <name>StateForms</name>
    <message>
        <source>it is a Zstandard archive, not a save state (%1)</source>
        <translation>セーブステートではなく Zstandard アーカイブです (%1)</translation>
    </message>
    <message>
        <source>it is a ZIP archive, not a save state (%1)</source>
        <translation>セーブステートではなく ZIP アーカイブです (%1)</translation>
    </message>
    <message>
        <source>it is not a save state that this editor reads (%1)</source>
        <translation>このエディターが読めるセーブステートではありません (%1)</translation>
    </message>
    <message>
        <source>a %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1, or %2</source>
        <translation>%1、または %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 in a %2</source>
        <translation>%2 内の %1</translation>
    </message>
    <message>
        <source>it begins like a %1, but at %2 bytes it is far larger than any save state</source>
        <translation>%1 のように始まりますが、%2 バイトあり、どのセーブステートよりもはるかに大きいです</translation>
    </message>
    <message>
        <source>it is a %1, but what it holds is not %2 (%3)</source>
        <translation>%1 ですが、中身は %2 ではありません (%3)</translation>
    </message>
    <message>
        <source>its parts do not add up</source>
        <translation>各部分のつじつまが合いません</translation>
    </message>
    <message>
        <source>it is a %1, but %2</source>
        <translation>%1 ですが、%2</translation>
    </message>
    <message>
        <source>its work RAM ends before the party does</source>
        <translation>ワーク RAM がパーティーの途中で終わっています</translation>
    </message>
</context>
<context>
    <name>SupafaustState</name>
    <message>
        <source>Beetle Supafaust core state</source>
        <translation>Beetle Supafaust コアのステート</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>途中で途切れています</translation>
    </message>
    <message>
        <source>its section &quot;SNES&quot;, which holds work RAM, is not where it should be</source>
        <translation>ワーク RAM を持つセクション「SNES」が、あるべき位置にありません</translation>
    </message>
    <message>
        <source>it is too short to hold the console&apos;s work RAM</source>
        <translation>本体のワーク RAM を収めるには短すぎます</translation>
    </message>
    <message>
        <source>its section &quot;CPU&quot; does not follow work RAM where it should, so work RAM cannot be found safely</source>
        <translation>セクション「CPU」がワーク RAM の後の正しい位置にないため、ワーク RAM を安全に特定できません</translation>
    </message>
</context>
<context>
    <name>ZsnesState</name>
    <message>
        <source>ZSNES save state</source>
        <translation>ZSNES のセーブステート</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Quorvane I Save State Editor</source>
        <extracomment>The credits window&apos;s title.</extracomment>
        <translation>Quorvane I セーブステートエディターについて</translation>
    </message>
</context>
<context>
    <name>frmEditor</name>
    <message>
        <source>%1
Whole value: %2</source>
        <extracomment>A box&apos;s tooltip when its value is too long to show: its range, then the value.</extracomment>
        <translation>%1
全体の値: %2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>読み込み(&amp;L)</translation>
    </message>
    <message>
        <source>Rel&amp;oad</source>
        <extracomment>The File menu&apos;s access keys are each its own: Load, Reload, Open Recent, Save, Restore Backup, Exit.</extracomment>
        <translation>再読み込み(&amp;O)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近使ったファイル(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>バックアップから復元(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>A command on the menu bar beside File: opens the credits window.</extracomment>
        <translation>このソフトについて(&amp;A)</translation>
    </message>
    <message numerus="yes">
        <source>Up to %n characters</source>
        <translation>
            <numerusform>%n 文字まで</numerusform>
        </translation>
    </message>
    <message>
        <source>0 to %1</source>
        <extracomment>The tooltip of a number box: the values it takes.</extracomment>
        <translation>0～%1</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <extracomment>The window&apos;s title: the open state&apos;s file name, then the program&apos;s name. &quot;[*]&quot; marks unsaved changes.</extracomment>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Edit menu: takes back the step named by %1, as in &quot;Undo Level of P.2&quot;.</extracomment>
        <translation>元に戻す: %1(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Edit menu: makes again the step named by %1, as in &quot;Redo Level of P.2&quot;.</extracomment>
        <translation>やり直し: %1(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Connect to RetroArch...</source>
        <extracomment>File menu: asks for RetroArch&apos;s network command port, then edits the party of the game it runs.</extracomment>
        <translation>RetroArch に接続(&amp;C)...</translation>
    </message>
    <message>
        <source>RetroArch on this computer, Network Command Port:</source>
        <extracomment>Asked before connecting; RetroArch&apos;s own name of the setting.</extracomment>
        <translation>このコンピューターの RetroArch、Network Command Port:</translation>
    </message>
    <message>
        <source>%1 (live in RetroArch)[*] - %2</source>
        <extracomment>The window&apos;s title while editing a game running in RetroArch: the game&apos;s name as RetroArch reports it, then the program&apos;s name. &quot;[*]&quot; marks unsaved changes.</extracomment>
        <translation>%1 (RetroArch で実行中)[*] - %2</translation>
    </message>
</context>
</TS>
