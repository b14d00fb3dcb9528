<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;h3&gt;calendarx %1&lt;/h3&gt;&lt;p&gt;Calendars of many months in the Japanese manner, as text and as a picture: Sundays and Japanese national holidays in red.&lt;/p&gt;&lt;p&gt;Built with Qt %2, running on Qt %3. Qt is used under the GNU Lesser General Public License version 3 (About Qt in the Help menu).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;calendarx %1&lt;/h3&gt;&lt;p&gt;日本式の複数月カレンダーをテキストと画像で作成します。日曜日と国民の祝日は赤で表示します。&lt;/p&gt;&lt;p&gt;Qt %2 でビルド、Qt %3 で動作中。Qt は GNU Lesser General Public License 第 3 版の下で使用しています (ヘルプメニューの「Qt について」)。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About calendarx</source>
        <translation>calendarx のバージョン情報</translation>
    </message>
</context>
<context>
    <name>PictureLoading</name>
    <message>
        <source>Reading the picture...</source>
        <translation>画像を読み込んでいます...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TFontColorDialog</name>
    <message>
        <source>Stri&amp;keout</source>
        <translation>取り消し線(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>下線(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>色(&amp;C)...</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>太字 斜体</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>フォント名(&amp;F):</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>スタイル(&amp;Y):</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>サイズ(&amp;S):</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>文字飾り</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>TFrameForm</name>
    <message>
        <source>Save the Picture as PNG</source>
        <translation>画像を PNG で保存</translation>
    </message>
    <message>
        <source>Save the Text</source>
        <translation>テキストを保存</translation>
    </message>
    <message>
        <source>Text, UTF-8</source>
        <translation>テキスト (UTF-8)</translation>
    </message>
    <message>
        <source>Text, Shift-JIS</source>
        <translation>テキスト (Shift-JIS)</translation>
    </message>
    <message>
        <source>Export a PDF</source>
        <translation>PDF に書き出す</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>画像を保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Save &amp;Text...</source>
        <translation>テキストを保存(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation>PDF に書き出す(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>印刷(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;About calendarx</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Qt について(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>画像をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>Save Text as &amp;UTF-8...</source>
        <translation>テキストを UTF-8 で保存(&amp;U)...</translation>
    </message>
    <message>
        <source>Save Text as Shift-&amp;JIS...</source>
        <translation>テキストを Shift-JIS で保存(&amp;J)...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Export an SVG</source>
        <translation>SVG に書き出す</translation>
    </message>
    <message>
        <source>Export S&amp;VG...</source>
        <translation>SVG に書き出す(&amp;V)...</translation>
    </message>
    <message>
        <source>At Its &amp;Own Size</source>
        <translation>元の大きさ(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cover the Sheet</source>
        <translation>シートを覆う(&amp;C)</translation>
    </message>
    <message>
        <source>Fit &amp;Inside the Sheet</source>
        <translation>シートに収める(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Fit the Picture</source>
        <translation>画像の合わせ方(&amp;F)</translation>
    </message>
    <message>
        <source>The picture (%1 x %2) is smaller than the sheet (%3 x %4); months cut off: %5. View &gt; Fit the Picture &gt; Cover the Sheet scales it.</source>
        <translation>画像 (%1 x %2) がシート (%3 x %4) より小さく、%5 か月分が切れています。表示 &gt; 画像の合わせ方 &gt; シートを覆う で拡大できます。</translation>
    </message>
    <message>
        <source>the calendar has no picture</source>
        <translation>カレンダーに画像がありません</translation>
    </message>
    <message>
        <source>the printer cannot be started</source>
        <translation>プリンターを開始できません</translation>
    </message>
    <message>
        <source>&amp;Holidays</source>
        <translation>祝日(&amp;H)</translation>
    </message>
</context>
<context>
    <name>THolidayMenu</name>
    <message>
        <source>Holidays by the &amp;Built-in Rules</source>
        <translation>祝日: 組み込みの規則(&amp;B)</translation>
    </message>
    <message>
        <source>Holidays as the &amp;Law Stood on Each Day</source>
        <translation>祝日: その日の法律どおり(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Open Days File...</source>
        <translation>休日ファイルを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Remove Days Files</source>
        <translation>休日ファイルを外す(&amp;R)</translation>
    </message>
    <message>
        <source>Open Days File</source>
        <translation>休日ファイルを開く</translation>
    </message>
    <message>
        <source>Days files|*.csv;*.txt;*.ics|CSV|*.csv|Text|*.txt|iCalendar|*.ics|All files|*.*</source>
        <translation>休日ファイル|*.csv;*.txt;*.ics|CSV|*.csv|テキスト|*.txt|iCalendar|*.ics|全てのファイル|*.*</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>line %1 holds &apos;%2&apos;, which Shift-JIS cannot hold; save the text as UTF-8</source>
        <translation>%1 行目の &apos;%2&apos; は Shift-JIS で表せません。UTF-8 で保存してください</translation>
    </message>
</context>
</TS>
