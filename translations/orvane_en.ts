<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>orvane</name>
    <message>
        <source>You are the greatest!!</source>
        <translation>You are the greatest!</translation>
    </message>
    <message>
        <source>あなたは99層におよぶ塔を登りきりました。</source>
        <translation>You have climbed all 99 floors of the tower.</translation>
    </message>
    <message>
        <source>100層目には約束された世界が広がっています。</source>
        <translation>On the 100th floor lies the promised world,</translation>
    </message>
    <message>
        <source>そこはまさに絵にも描けない美しき世界。</source>
        <translation>a world more beautiful than any picture.</translation>
    </message>
    <message>
        <source>しかしそこにはあまりにも平板な時間が待っているだけだった。</source>
        <translation>But all that awaited you there was time, flat and dull.</translation>
    </message>
    <message>
        <source>やがてあなたは更なる刺激を求めて</source>
        <translation>Before long, in search of new thrills,</translation>
    </message>
    <message>
        <source>また塔へと戻り挑戦を続ける．．．。</source>
        <translation>you return to the tower and climb on...</translation>
    </message>
    <message>
        <source>まさかクリアする人がいるとは!!</source>
        <translation>I never thought anyone would get this far!</translation>
    </message>
    <message>
        <source>是非メール下さい。</source>
        <translation>Please send me an email.</translation>
    </message>
    <message>
        <source>このエンディングを見たあなたは</source>
        <translation>If you are watching this ending,</translation>
    </message>
    <message>
        <source>すでに世界有数の4次元マニアです。</source>
        <translation>you are already one of the world&apos;s top 4-D fans.</translation>
    </message>
    <message>
        <source>ぜひメールください。</source>
        <translation>I&apos;d love to hear from you.</translation>
    </message>
    <message>
        <source>塔はこれから先も続きます。</source>
        <translation>The tower goes on from here,</translation>
    </message>
    <message>
        <source>難易度はランダムになりますが。</source>
        <translation>though from now on its difficulty is random.</translation>
    </message>
    <message>
        <source>それでは無限の高みを目指して</source>
        <translation>So set your sights on the endless heights</translation>
    </message>
    <message>
        <source>永遠に登り続けてください｡ </source>
        <translation>and keep climbing forever.</translation>
    </message>
    <message>
        <source>「Orvane」</source>
        <translation>&quot;Orvane&quot;</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>操作が許可されていません</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>ファイルまたはフォルダがありません</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>パスの途中にフォルダではないものがあります</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>読み取り専用のドライブです</source>
        <translation>the drive is read-only</translation>
    </message>
    <message>
        <source>ディスクの空きが足りません</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>ディスクの使用量の上限に達しています</source>
        <translation>the disk quota is full</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>ディスクの読み書きに失敗しました</source>
        <translation>a disk read or write error</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎるか、循環しています</source>
        <translation>too many symbolic links, or a loop of them</translation>
    </message>
    <message>
        <source>パスが長すぎます</source>
        <translation>the path is too long</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>使用中です</source>
        <translation>it is in use</translation>
    </message>
    <message>
        <source>同じ名前のものがすでにあります</source>
        <translation>something with that name already exists</translation>
    </message>
    <message>
        <source>別のドライブへは移せません</source>
        <translation>it cannot be moved to another drive</translation>
    </message>
    <message>
        <source>この操作はできません</source>
        <translation>the operation is not supported</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>animation</translation>
    </message>
    <message>
        <source>音楽</source>
        <translation>music</translation>
    </message>
    <message>
        <source>効果音</source>
        <translation>sound effects</translation>
    </message>
    <message>
        <source>ゴールの方向</source>
        <translation>goal direction</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>language</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>keyboard</translation>
    </message>
    <message>
        <source>初級</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>中級</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>上級</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>特級</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>前 %1</source>
        <translation>%1 ahead</translation>
    </message>
    <message>
        <source>後 %1</source>
        <translation>%1 back</translation>
    </message>
    <message>
        <source>右 %1</source>
        <translation>%1 right</translation>
    </message>
    <message>
        <source>左 %1</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>上 %1</source>
        <translation>%1 up</translation>
    </message>
    <message>
        <source>下 %1</source>
        <translation>%1 down</translation>
    </message>
    <message>
        <source>第4軸 + %1</source>
        <translation>%1 ana</translation>
    </message>
    <message>
        <source>第4軸 − %1</source>
        <translation>%1 kata</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colours</translation>
    </message>
</context>
<context>
    <name>orvane::AboutWindow</name>
    <message>
        <source>バージョン情報</source>
        <translation>About Orvane</translation>
    </message>
    <message>
        <source>テスト</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Send Mail </source>
        <translation>Send Mail </translation>
    </message>
    <message>
        <source>Visit Home Page</source>
        <translation>Visit Home Page</translation>
    </message>
    <message>
        <source>バージョン情報表示フォーム</source>
        <translation>Version Information</translation>
    </message>
    <message>
        <source>Version 9 Corvel</source>
        <translation>Version 9 Corvel</translation>
    </message>
</context>
<context>
    <name>orvane::AddressBox</name>
    <message>
        <source>アドレス</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>宛先</source>
        <translation>To</translation>
    </message>
    <message>
        <source>件名</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>メールの宛先は設定されていません。
下の件名をコピーしてお使いください。</source>
        <translation>No mail address has been set.
You can copy the subject below.</translation>
    </message>
    <message>
        <source>開くことのできるプログラムが見つかりませんでした。
下の文字をコピーしてお使いください。</source>
        <translation>No program was found to open this.
You can copy it below.</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>orvane::GameWindow</name>
    <message>
        <source>方向</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>＋方向</source>
        <translation>+</translation>
    </message>
    <message>
        <source>を向いています。</source>
        <translation>Around you:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>ゴールは</source>
        <translation>Goal:</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>CLEAR!!</source>
        <translation>Cleared!</translation>
    </message>
    <message>
        <source>You are great!!</source>
        <translation>Well done!</translation>
    </message>
    <message>
        <source>Clear time</source>
        <translation>Your time</translation>
    </message>
    <message>
        <source>アニメーション無し</source>
        <translation>No animation</translation>
    </message>
    <message>
        <source>1段階</source>
        <translation>1 frame per move</translation>
    </message>
    <message>
        <source>2段階</source>
        <translation>2 frames per move</translation>
    </message>
    <message>
        <source>4段階</source>
        <translation>4 frames per move</translation>
    </message>
    <message>
        <source>8段階</source>
        <translation>8 frames per move</translation>
    </message>
    <message>
        <source>16段階</source>
        <translation>16 frames per move</translation>
    </message>
    <message>
        <source>32段階</source>
        <translation>32 frames per move</translation>
    </message>
    <message>
        <source>64段階</source>
        <translation>64 frames per move</translation>
    </message>
    <message>
        <source>2次元</source>
        <translation>2-D</translation>
    </message>
    <message>
        <source>3次元</source>
        <translation>3-D</translation>
    </message>
    <message>
        <source>4次元</source>
        <translation>4-D</translation>
    </message>
    <message>
        <source>迷路</source>
        <translation>Maze</translation>
    </message>
    <message>
        <source>リスタート</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>スタート地点に戻る</source>
        <translation>Back to the start</translation>
    </message>
    <message>
        <source>同じ条件でもう一度</source>
        <translation>New maze of the same kind</translation>
    </message>
    <message>
        <source>作成</source>
        <translation>New maze</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>View</translation>
    </message>
    <message>
        <source>座標を見る</source>
        <translation>Show coordinates</translation>
    </message>
    <message>
        <source>ランキング表</source>
        <translation>Best times</translation>
    </message>
    <message>
        <source>地図</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>印をつける・消す</source>
        <translation>Mark / unmark cell</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>音楽</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>効果音</source>
        <translation>Sound effects</translation>
    </message>
    <message>
        <source>ゴールの方向</source>
        <translation>Show goal direction</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About Orvane</translation>
    </message>
    <message>
        <source>図形</source>
        <translation>Shapes</translation>
    </message>
    <message>
        <source>ブランク</source>
        <translation>Empty box</translation>
    </message>
    <message>
        <source>球</source>
        <translation>Ball</translation>
    </message>
    <message>
        <source>テンキー %1</source>
        <translation>Keypad %1</translation>
    </message>
    <message>
        <source>キー設定…</source>
        <translation>Keys…</translation>
    </message>
    <message>
        <source>言語 (Language)</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>次の起動から切り替わります</source>
        <translation>Takes effect the next time the game starts</translation>
    </message>
    <message>
        <source>現在地は </source>
        <translation>You are at </translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <comment>the item that opens the help page</comment>
        <translation>Orvane Help</translation>
    </message>
    <message>
        <source>一手戻る</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>一手戻る (Backspace)</source>
        <translation>Undo (Backspace)</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>色覚に配慮した色</source>
        <translation>Colour-blind safe</translation>
    </message>
    <message>
        <source>高コントラスト</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>パッド %1</source>
        <translation>Pad %1</translation>
    </message>
</context>
<context>
    <name>orvane::HelpWindow</name>
    <message>
        <source>Orvane ヘルプ</source>
        <translation>Orvane Help</translation>
    </message>
    <message>
        <source>ヘルプのページが見つかりません。

%1</source>
        <translation>The help page could not be found:

%1</translation>
    </message>
</context>
<context>
    <name>orvane::KeyDialog</name>
    <message>
        <source>地図</source>
        <translation>Open the map</translation>
    </message>
    <message>
        <source>印をつける・消す</source>
        <translation>Mark / unmark cell</translation>
    </message>
    <message>
        <source>全画面</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>スタート地点に戻る</source>
        <translation>Back to the start</translation>
    </message>
    <message>
        <source>同じ条件でもう一度</source>
        <translation>New maze of the same kind</translation>
    </message>
    <message>
        <source>座標を見る</source>
        <translation>Show coordinates</translation>
    </message>
    <message>
        <source>地図の全体図・近くの図</source>
        <translation>Map: whole map or nearby</translation>
    </message>
    <message>
        <source>地図の拡大・縮小</source>
        <translation>Map: zoom</translation>
    </message>
    <message>
        <source>ボックスの操作</source>
        <translation>Answering a box</translation>
    </message>
    <message>
        <source>キー設定</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>動き</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>テンキー</source>
        <translation>Keypad</translation>
    </message>
    <message>
        <source>変えるキーの行を選んで「キーを変える」を押し、新しいキーを押してください。</source>
        <translation>Select a row, click &quot;Change key&quot;, then press the new key.</translation>
    </message>
    <message>
        <source>キーを変える</source>
        <translation>Change key</translation>
    </message>
    <message>
        <source>既定に戻す</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>既定のキーに戻しました。</source>
        <translation>The default keys are back.</translation>
    </message>
    <message>
        <source>「%1」は「%2」のキーを Shift と押します。「%2」のキーを変えてください。</source>
        <translation>&quot;%1&quot; is Shift with the key for &quot;%2&quot;: change the key for &quot;%2&quot; instead.</translation>
    </message>
    <message>
        <source>（新しいキー）</source>
        <translation>(press a key)</translation>
    </message>
    <message>
        <source>「%1」の新しいキーを押してください（Esc でやめる）。</source>
        <translation>Press the new key for &quot;%1&quot; (Esc to cancel).</translation>
    </message>
    <message>
        <source>キーは変わっていません。</source>
        <translation>No key was changed.</translation>
    </message>
    <message>
        <source>テンキーのキーはいつも印刷された数字として働くので、ほかの動きには使えません。</source>
        <translation>Keypad keys always act as the digits printed on them, so they cannot be given other moves.</translation>
    </message>
    <message>
        <source>%1 は使えないキーです。</source>
        <translation>%1 cannot be used.</translation>
    </message>
    <message>
        <source>動きのキーに Shift・Ctrl・Alt は添えられません（Shift はそのキーで第4軸に回すときに使います）。</source>
        <translation>A move&apos;s key cannot include Shift, Ctrl or Alt (Shift with it turns toward ana or kata).</translation>
    </message>
    <message>
        <source>%1 はすでに「%2」に使われています。</source>
        <translation>%1 is already used for &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>「%1」のキーを %2 にしました。</source>
        <translation>&quot;%1&quot; is now %2.</translation>
    </message>
    <message>
        <source>%1 は「%2」のキーです。
「%3」と「%2」のキーを入れ替えますか？
（「%3」を %1、「%2」を %4 にします）</source>
        <translation>%1 is the key for &quot;%2&quot;.
Swap the keys of &quot;%3&quot; and &quot;%2&quot;?
(&quot;%3&quot; gets %1 and &quot;%2&quot; gets %4.)</translation>
    </message>
    <message>
        <source>「%1」を %2、「%3」を %4 にしました。</source>
        <translation>&quot;%1&quot; is now %2 and &quot;%3&quot; is now %4.</translation>
    </message>
    <message>
        <source>一手戻る</source>
        <translation>Undo</translation>
    </message>
</context>
<context>
    <name>orvane::KeyNames</name>
    <message>
        <source> ・ </source>
        <translation> / </translation>
    </message>
</context>
<context>
    <name>orvane::MapLegend</name>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>見えた通路</source>
        <translation>Seen passage</translation>
    </message>
    <message>
        <source>通った</source>
        <translation>Visited</translation>
    </message>
    <message>
        <source>壁</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>階段</source>
        <translation>Stairs</translation>
    </message>
    <message>
        <source>ゴール</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>現在地</source>
        <translation>You</translation>
    </message>
    <message>
        <source>印 (%1)</source>
        <translation>Mark (%1)</translation>
    </message>
</context>
<context>
    <name>orvane::MapWindow</name>
    <message>
        <source>地図</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>近くの図 (Tab)</source>
        <translation>Nearby (Tab)</translation>
    </message>
    <message>
        <source>全体図 (Tab)</source>
        <translation>Whole map (Tab)</translation>
    </message>
    <message>
        <source>◀ z −1</source>
        <translation>◀ z −1</translation>
    </message>
    <message>
        <source>z +1 ▶</source>
        <translation>z +1 ▶</translation>
    </message>
    <message>
        <source>z=%1 の層（現在地）</source>
        <translation>Layer z=%1 (yours)</translation>
    </message>
    <message>
        <source>z=%1 の層（現在地は z=%2）</source>
        <translation>Layer z=%1 (you are in z=%2)</translation>
    </message>
    <message>
        <source>見えたマス: 画面に映った通路（点）と壁（斜線）。通ったマスは白、まだ知らないマスは暗い灰色
ゴールは市松模様、塔の階段は段の形で、いつも見えます。印は %1 キーかクリックでつける・消す
向き: ▶ 矢印は断面の中の向き、● +z&#x3000;○ −z&#x3000;◆ +w&#x3000;◇ −w（現在地の断面の名前の横にも書く）
近くの図: 真ん中が現在地の断面、上が z+1、下が z−1、左右が w∓1。断面の中は x が右、y が上。黄色の枠は向いている断面
ホイール・Ctrl++ / Ctrl+− / Ctrl+0: 拡大・縮小・元の大きさ&#x3000;Tab: 全体図と近くの図</source>
        <translation>Seen cells: passages (dotted) and walls (hatched) the view has shown. Cells you walked are white; cells you know nothing about, dark grey
The goal is chequered and the tower&apos;s stairs are steps; both always show. %1 or a click marks a cell or unmarks it
Facing: ▶ an arrow within the slice, ● +z  ○ −z  ◆ +w  ◇ −w (also written beside your slice&apos;s name)
Nearby: your slice in the middle, z+1 above, z−1 below, w−1 left and w+1 right; within a slice x runs right and y up. A yellow frame marks the slice you face
Mouse wheel, Ctrl++ / Ctrl+− / Ctrl+0: zoom in, zoom out, normal size   Tab: whole map or nearby</translation>
    </message>
</context>
<context>
    <name>orvane::MoveCaptions</name>
    <message>
        <source>前進(5)</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>前進</source>
        <translation>Step forward</translation>
    </message>
    <message>
        <source>後退(2)</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>後退</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>左(4)</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Turn left</translation>
    </message>
    <message>
        <source>右(6)</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Turn right</translation>
    </message>
    <message>
        <source>上(8)</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Turn up</translation>
    </message>
    <message>
        <source>下(2)</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Turn down</translation>
    </message>
    <message>
        <source>奥未(S5)</source>
        <translation>Ana</translation>
    </message>
    <message>
        <source>奥未</source>
        <translation>Turn to face ana</translation>
    </message>
    <message>
        <source>奥過(S0)</source>
        <translation>Kata</translation>
    </message>
    <message>
        <source>奥過</source>
        <translation>Turn to face kata</translation>
    </message>
    <message>
        <source>左振(7)</source>
        <translation>Roll ◀</translation>
    </message>
    <message>
        <source>左振</source>
        <translation>Roll left</translation>
    </message>
    <message>
        <source>右振(9)</source>
        <translation>Roll ▶</translation>
    </message>
    <message>
        <source>右振</source>
        <translation>Roll right</translation>
    </message>
    <message>
        <source>左未(S4)</source>
        <translation>L→Ana</translation>
    </message>
    <message>
        <source>左未</source>
        <translation>Turn left side to ana</translation>
    </message>
    <message>
        <source>右未(S6)</source>
        <translation>R→Ana</translation>
    </message>
    <message>
        <source>右未</source>
        <translation>Turn right side to ana</translation>
    </message>
    <message>
        <source>上未(S8)</source>
        <translation>U→Ana</translation>
    </message>
    <message>
        <source>上未</source>
        <translation>Turn top to ana</translation>
    </message>
    <message>
        <source>下未(S2)</source>
        <translation>D→Ana</translation>
    </message>
    <message>
        <source>下未</source>
        <translation>Turn bottom to ana</translation>
    </message>
</context>
<context>
    <name>orvane::ProgramFolders</name>
    <message>
        <source>保存用のフォルダ %1 を作れません。設定と進み具合は保存されません。</source>
        <translation>The folder %1 could not be created, so settings and progress will not be saved.</translation>
    </message>
</context>
<context>
    <name>orvane::RankingWindow</name>
    <message>
        <source>ランキング表</source>
        <translation>Best Times</translation>
    </message>
    <message>
        <source>２次元</source>
        <translation>2-D</translation>
    </message>
    <message>
        <source>３次元</source>
        <translation>3-D</translation>
    </message>
    <message>
        <source>４次元</source>
        <translation>4-D</translation>
    </message>
</context>
<context>
    <name>orvane::SurroundingsView</name>
    <message>
        <source>まわり</source>
        <translation>Around</translation>
    </message>
    <message>
        <source>階段</source>
        <translation>Stairs</translation>
    </message>
    <message>
        <source>ゴール</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>壁</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>まず見回す %1 → まだ見ていない %2 マス</source>
        <translation>First look %1 → %2 cells not seen yet</translation>
    </message>
</context>
<context>
    <name>orvane::TitleWindow</name>
    <message>
        <source>塔に登る</source>
        <translation>Tower</translation>
    </message>
    <message>
        <source>練習</source>
        <translation>Practice</translation>
    </message>
</context>
<context>
    <name>orvane::Words</name>
    <message>
        <source>名前入力</source>
        <translation>Enter Your Name</translation>
    </message>
    <message>
        <source>%1次元迷路：難易度 %2</source>
        <translation>%1-D maze: %2</translation>
    </message>
    <message>
        <source>%1次元迷路： 球</source>
        <translation>%1-D shape: Ball</translation>
    </message>
    <message>
        <source>%1次元迷路： ブランク</source>
        <translation>%1-D shape: Empty box</translation>
    </message>
    <message>
        <source>5rodi：%1階</source>
        <translation>5rodi: Floor %1</translation>
    </message>
    <message>
        <source>%1です</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>ありません</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 軸 %2</source>
        <translation>%2%1</translation>
    </message>
    <message>
        <source>%1 軸 %2方向</source>
        <translation>Facing %2%1</translation>
    </message>
    <message>
        <source>この条件では迷路を作れません。
%1</source>
        <translation>A maze cannot be built with these settings.
%1</translation>
    </message>
    <message>
        <source>この条件では図形を作れません。
%1</source>
        <translation>A shape cannot be built with these settings.
%1</translation>
    </message>
    <message>
        <source>スタート地点が不正なため、1階からやり直します。
%1</source>
        <translation>The start cell is not valid, so the tower starts again from floor 1.
%1</translation>
    </message>
    <message>
        <source>システムエラー %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>it is not an ordinary file</translation>
    </message>
    <message>
        <source>大きすぎます</source>
        <translation>it is too large</translation>
    </message>
    <message>
        <source>UTF-16 のファイルです</source>
        <translation>it is a UTF-16 file</translation>
    </message>
    <message>
        <source>テキストファイルではありません</source>
        <translation>it is not a text file</translation>
    </message>
    <message>
        <source>読み取り専用のファイルです</source>
        <translation>it is read-only</translation>
    </message>
    <message>
        <source>ほかに起動している Orvane が使っています</source>
        <translation>another running Orvane is using it</translation>
    </message>
    <message>
        <source>設定ファイル「%1」を読み込めませんでした（%2）。
このファイルは変更せず、設定と記録は保存しません。</source>
        <translation>The settings file &quot;%1&quot; could not be read (%2).
It is left as it is, and settings and best times will not be saved.</translation>
    </message>
    <message>
        <source>設定ファイル「%1」は使えません（%2）。
このファイルは変更せず、設定と記録は保存しません。</source>
        <translation>The settings file &quot;%1&quot; cannot be used (%2).
It is left as it is, and settings and best times will not be saved.</translation>
    </message>
    <message>
        <source>設定ファイル「%1」が壊れていたため（%2）、「%3」という名前で残しました。
新しい設定ファイルで始めます。</source>
        <translation>The settings file &quot;%1&quot; was damaged (%2), so it has been kept as &quot;%3&quot;.
The game starts with a new settings file.</translation>
    </message>
    <message>
        <source>新記録を保存できませんでした（%1）。
設定ファイル「%2」に書き込めるかどうかお確かめください。</source>
        <translation>The new record could not be saved (%1).
Please check that the settings file &quot;%2&quot; can be written to.</translation>
    </message>
    <message>
        <source>%1の設定を保存できませんでした（%2）。
設定ファイル「%3」に書き込めるかどうかお確かめください。</source>
        <translation>The %1 setting could not be saved (%2).
Please check that the settings file &quot;%3&quot; can be written to.</translation>
    </message>
    <message>
        <source>塔の記録ファイル「%1」が壊れていたため、「%2」という名前で残しました。
1階から始めます。</source>
        <translation>The tower&apos;s progress file &quot;%1&quot; was damaged, so it has been kept as &quot;%2&quot;.
The tower starts again from floor 1.</translation>
    </message>
    <message>
        <source>塔の記録ファイル「%1」が壊れていましたが、別の名前で残せませんでした（%2）。
1階から始めます。</source>
        <translation>The tower&apos;s progress file &quot;%1&quot; was damaged and could not be kept under another name (%2).
The tower starts again from floor 1.</translation>
    </message>
    <message>
        <source>塔の記録ファイル「%1」を読み込めませんでした（%2）。
このファイルは変更せず、1階から始めます。</source>
        <translation>The tower&apos;s progress file &quot;%1&quot; could not be read (%2).
It is left as it is, and the tower starts from floor 1.</translation>
    </message>
    <message>
        <source>進行状況を保存できなかったため、この階にとどまります。
塔の記録ファイル「%1」に保存できませんでした（%2）。</source>
        <translation>Your progress could not be saved, so you stay on this floor.
The tower&apos;s progress file &quot;%1&quot; could not be written (%2).</translation>
    </message>
    <message>
        <source>次の階へ向かう階段がある。<byte value="xd"/><byte value="xd"/>登りますか？</source>
        <translation>Stairs lead up to the next floor.<byte value="xd"/><byte value="xd"/>Climb them?</translation>
    </message>
    <message>
        <source>これより上の階はありません。</source>
        <translation>There is no floor above this one.</translation>
    </message>
    <message>
        <source>Clear Time :   %1</source>
        <translation>Your time: %1</translation>
    </message>
    <message>
        <source>新記録達成！！<byte value="xd"/>
お名前をどうぞ。<byte value="xd"/>
<byte value="xd"/>
新記録は  %1分  %2秒、旧記録は %3分 %4秒でした。</source>
        <translation>A new record!<byte value="xd"/>
Please enter your name.<byte value="xd"/>
<byte value="xd"/>
Your time: %1 min %2 s. The record to beat was %3 min %4 s.</translation>
    </message>
    <message>
        <source>歩数 %1</source>
        <translation>Steps %1</translation>
    </message>
    <message>
        <source>歩数 %1（最短 %2）</source>
        <translation>Steps %1 (shortest %2)</translation>
    </message>
    <message>
        <source>&#x3000;印 %1</source>
        <translation>   Marks %1</translation>
    </message>
    <message>
        <source>前</source>
        <translation>Ahead</translation>
    </message>
    <message>
        <source>後</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>第4軸 +</source>
        <translation>Ana</translation>
    </message>
    <message>
        <source>第4軸 −</source>
        <translation>Kata</translation>
    </message>
    <message>
        <source>音のライブラリ「%1」を読み込めないため、音なしで続けます。
%2</source>
        <translation>The sound library &quot;%1&quot; could not be loaded, so the game goes on without sound.
%2</translation>
    </message>
    <message>
        <source>ゲームの終了により保存を取りやめました</source>
        <translation>the game was ending, so the save was given up</translation>
    </message>
    <message>
        <source>ロックファイルがシンボリックリンクです</source>
        <translation>the lock file is a symbolic link</translation>
    </message>
    <message>
        <source>ロックファイルがフォルダです</source>
        <translation>the lock file is a folder</translation>
    </message>
    <message>
        <source>ロックファイルがほかのユーザーのものか、通常のファイルではありません</source>
        <translation>the lock file belongs to another user or is not a regular file</translation>
    </message>
    <message>
        <source>新記録を保存できませんでした（%1）。
ロックファイル「%2」を削除すると、また保存できるようになります。</source>
        <translation>The new record could not be saved (%1).
Remove the lock file &quot;%2&quot; and saving works again.</translation>
    </message>
    <message>
        <source>%1の設定を保存できませんでした（%2）。
ロックファイル「%3」を削除すると、また保存できるようになります。</source>
        <translation>The %1 setting could not be saved (%2).
Remove the lock file &quot;%3&quot; and saving works again.</translation>
    </message>
    <message>
        <source>進行状況を保存できなかったため、この階にとどまります（%1）。
ロックファイル「%2」を削除すると、また保存できるようになります。</source>
        <translation>Your progress could not be saved, so you stay on this floor (%1).
Remove the lock file &quot;%2&quot; and saving works again.</translation>
    </message>
    <message>
        <source>「%1」に保存できません（%2）。
ロックファイル「%3」を削除すると、保存できるようになります。</source>
        <translation>Nothing can be saved to &quot;%1&quot; (%2).
Remove the lock file &quot;%3&quot; and saving works.</translation>
    </message>
    <message>
        <source>・</source>
        <translation>, </translation>
    </message>
    <message>
        <source>ゴールまで %1 マス（%2）</source>
        <translation>Goal %1 cells away (%2)</translation>
    </message>
    <message>
        <source>通った</source>
        <translation>Visited</translation>
    </message>
    <message>
        <source>見た</source>
        <translation>Seen</translation>
    </message>
    <message>
        <source>いま見えた</source>
        <translation>Just seen</translation>
    </message>
</context>
</TS>
