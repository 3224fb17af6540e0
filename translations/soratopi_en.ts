<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>soratopi</name>
    <message>
        <source>ソラトピース</source>
        <translation>Soratopi</translation>
    </message>
    <message>
        <source>もう一度</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>同じ絵で最初から</source>
        <translation>Same picture</translation>
    </message>
    <message>
        <source>ピクチャ読み込み</source>
        <translation>Open picture</translation>
    </message>
    <message>
        <source>別の絵で最初から</source>
        <translation>New picture</translation>
    </message>
    <message>
        <source>正解表示</source>
        <translation>Show answer</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Reveal</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Auto</translation>
    </message>
    <message numerus="yes">
        <source>回目</source>
        <translation>
            <numerusform>st try|nd try|rd try|th try</numerusform>
            <numerusform>st try|nd try|rd try|th try</numerusform>
        </translation>
    </message>
    <message>
        <source>残り&#x3000;&#x3000;&#x3000;パネル</source>
        <translation>                left</translation>
    </message>
    <message>
        <source>初級ステージ</source>
        <translation>Easy stage</translation>
    </message>
    <message>
        <source>正解率</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>あと一歩！！</source>
        <translation>So close!</translation>
    </message>
    <message>
        <source>残念！！</source>
        <translation>Not quite!</translation>
    </message>
    <message>
        <source>もうひとがんばり！！</source>
        <translation>Keep at it!</translation>
    </message>
    <message>
        <source>努力が<byte value="xd"/>足りません！！</source>
        <translation>Better luck<byte value="xd"/>next time!</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>このステージを最初から</source>
        <translation>Restart this stage</translation>
    </message>
    <message>
        <source>BGM</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>曲の選択</source>
        <translation>Choose song…</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>ピクチャファイル(*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif</source>
        <translation>Picture files (*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif</translation>
    </message>
    <message>
        <source>ピクチャの読み込み</source>
        <translation>Open Picture</translation>
    </message>
    <message>
        <source>読み込もうとしたファイルは読み込めません。別のファイルを読み込んでください。</source>
        <translation>That file can&apos;t be opened as a picture. Please choose another one.</translation>
    </message>
    <message>
        <source>Midiファイル(*.mid)|*.mid</source>
        <translation>MIDI files (*.mid)|*.mid</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)|*</source>
        <translation>All files(*.*)|*</translation>
    </message>
    <message>
        <source>ＢＧＭの選択</source>
        <translation>Choose Song</translation>
    </message>
    <message>
        <source>ヘルプファイルが見つかりません</source>
        <translation>Can&apos;t find the help file</translation>
    </message>
    <message>
        <source>ソラトピースを起動できません。
</source>
        <translation>Soratopi can&apos;t start.
</translation>
    </message>
    <message>
        <source>このファイルが見つかりません。</source>
        <translation>This file is missing.</translation>
    </message>
    <message>
        <source>このファイルを読み込めません。</source>
        <translation>This file can&apos;t be read.</translation>
    </message>
    <message>
        <source>画面と音の準備ができませんでした。</source>
        <translation>Couldn&apos;t set up the display and sound.</translation>
    </message>
    <message>
        <source>ソラトピース: ウィンドウを開く画面に接続できません (X11 なら DISPLAY、Wayland なら WAYLAND_DISPLAY、それに QT_QPA_PLATFORM を確かめてください)。
</source>
        <translation>Soratopi: cannot connect to a display to open the window (check DISPLAY for X11, WAYLAND_DISPLAY for Wayland, and QT_QPA_PLATFORM).
</translation>
    </message>
    <message>
        <source>ソラトピース: Wayland の画面にウィンドウを開くには Qt の Wayland プラットフォームが要ります (パッケージ qt6-wayland を入れてください。X11 なら DISPLAY と QT_QPA_PLATFORM を確かめてください)。
</source>
        <translation>Soratopi: opening the window on a Wayland display needs Qt&apos;s Wayland platform (install the package qt6-wayland; for X11, check DISPLAY and QT_QPA_PLATFORM).
</translation>
    </message>
    <message>
        <source>ソラトピース: プロセス数の上限 (ulimit -u) が低く、ウィンドウに要るスレッドを起こせません。
</source>
        <translation>Soratopi: the limit on processes (ulimit -u) is too low to start the threads the window needs.
</translation>
    </message>
    <message>
        <source>ソラトピース — 見えないピースで絵を組み立てるジグソーパズル</source>
        <translation>Soratopi — a jigsaw puzzle you solve without seeing the pieces</translation>
    </message>
    <message>
        <source>絵</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>最初のパズルにする絵のファイル (BMP, JPEG, GIF など)</source>
        <translation>Picture to play with first (BMP, JPEG, GIF and more)</translation>
    </message>
    <message>
        <source>使い方を表示して終わります。</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>バージョンを表示して終わります。</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>language</translation>
    </message>
    <message>
        <source>遊ぶ言語: ja (日本語) か en (英語)。ふだんはデスクトップの言語に従います。</source>
        <translation>Language to play in: en (English) or ja (Japanese). By default, your desktop&apos;s language.</translation>
    </message>
    <message>
        <source>言語は ja か en で指定してください。</source>
        <translation>The language must be en or ja.</translation>
    </message>
    <message>
        <source>絵のファイルは一つだけ指定できます。</source>
        <translation>Give just one picture file.</translation>
    </message>
    <message>
        <source>ソラトピース (soratopi)</source>
        <translation>Soratopi (soratopi)</translation>
    </message>
    <message>
        <source>置いたパネルを表示して採点します</source>
        <translation>Reveals the pieces on the board and scores them</translation>
    </message>
    <message>
        <source>残りのパネルを空いたマスに自動で置きます</source>
        <translation>Puts the remaining pieces into the empty cells</translation>
    </message>
    <message>
        <source>絵を読み込みます。上級ステージで失敗したあとは正解を表示します</source>
        <translation>Opens a picture. After a miss on the Hard stage, shows the answer</translation>
    </message>
    <message>
        <source>このステージをもう一度遊びます。ゲームクリアのあとは同じ絵で最初から遊びます</source>
        <translation>Plays this stage again. After you clear the game, starts over with the same picture</translation>
    </message>
    <message>
        <source>ゲームを終了します</source>
        <translation>Quits the game</translation>
    </message>
    <message>
        <source>盤面</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>パネルを置く 4 × 4 のマス。置いたパネルは表示するまで見えません</source>
        <translation>The 4 × 4 board. Pieces you put here stay hidden until you reveal them</translation>
    </message>
    <message>
        <source>ソラトピース ロゴ</source>
        <translation>Soratopi logo</translation>
    </message>
    <message>
        <source>ゲームクリアのしるし</source>
        <translation>Shown when you clear the game</translation>
    </message>
    <message>
        <source>残り %1 パネル</source>
        <translation>%1 pieces left</translation>
    </message>
    <message>
        <source>まだ置いていないパネルの数</source>
        <translation>Pieces not yet on the board</translation>
    </message>
    <message>
        <source>%1 回目</source>
        <translation>Try %1</translation>
    </message>
    <message>
        <source>このステージの挑戦回数</source>
        <translation>How many tries you have had at this stage</translation>
    </message>
    <message>
        <source>正解率 %1</source>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>正しいマスに置いたパネルの数と正解率</source>
        <translation>Pieces in the right place, and the percentage</translation>
    </message>
    <message>
        <source>結果のひとこと</source>
        <translation>Comment on your result</translation>
    </message>
    <message>
        <source>Soratopi.hlp</source>
        <translation>Soratopi_en.hlp</translation>
    </message>
    <message>
        <source>data\初級クリア(1).bmp</source>
        <translation>data\EasyClear(1).bmp</translation>
    </message>
    <message>
        <source>data\初級クリア(1)2.bmp</source>
        <translation>data\EasyClear(1)2.bmp</translation>
    </message>
    <message>
        <source>data\ゲームクリア(1).bmp</source>
        <translation>data\GameClear(1).bmp</translation>
    </message>
    <message>
        <source>data\ゲームクリア(1)2.bmp</source>
        <translation>data\GameClear(1)2.bmp</translation>
    </message>
    <message>
        <source>:/design/stage-beginner.bmp</source>
        <translation>:/design/stage-beginner-en.bmp</translation>
    </message>
    <message>
        <source>:/design/stage-advanced.bmp</source>
        <translation>:/design/stage-advanced-en.bmp</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>right</translation>
    </message>
    <message>
        <source>:/design/logo.bmp</source>
        <translation>:/design/logo-en.bmp</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>file</translation>
    </message>
    <message>
        <source>音楽に使う General MIDI のサウンドフォント (SF2, SF3)。指定がなければ SDL_SOUNDFONTS の一覧、/usr/share/sounds/sf2/default-GM.sf2、/usr/share/sounds/sf3/default-GM.sf3、FluidSynth の既定の順に、読めるものを使います。</source>
        <translation>General MIDI sound font (SF2 or SF3) for the music. By default, the first that loads of: the files in SDL_SOUNDFONTS, /usr/share/sounds/sf2/default-GM.sf2, /usr/share/sounds/sf3/default-GM.sf3, FluidSynth&apos;s own default.</translation>
    </message>
</context>
</TS>
