<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About calendarx</source>
        <translation>calendarx のバージョン情報</translation>
    </message>
    <message>
        <source>&lt;h3&gt;calendarx %1&lt;/h3&gt;&lt;p&gt;Calendars of many months in the Japanese manner, as text and as a picture: Sundays and Japanese national holidays in red.&lt;/p&gt;&lt;p&gt;Copyright %4. Free software under the %5 licence (/usr/share/doc/calendarx/copyright).&lt;/p&gt;&lt;p&gt;Built with Qt %2, running on Qt %3. Qt is used under the GNU Lesser General Public License version 3 (About Qt in the Help menu).&lt;/p&gt;</source>
        <translation>&lt;h3&gt;calendarx %1&lt;/h3&gt;&lt;p&gt;日本式の複数月カレンダーをテキストと画像で作成します。日曜日と国民の祝日は赤で表示します。&lt;/p&gt;&lt;p&gt;Copyright %4. %5 ライセンスのフリーソフトウェアです (/usr/share/doc/calendarx/copyright)。&lt;/p&gt;&lt;p&gt;Qt %2 でビルド、Qt %3 で動作中。Qt は GNU Lesser General Public License 第 3 版の下で使用しています (ヘルプメニューの「Qt について」)。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Property %1 does not exist</source>
        <translation>プロパティ %1 は存在しません</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>standard output: %1</source>
        <translation>標準出力: %1</translation>
    </message>
    <message>
        <source>unexpected argument %1 (see --help)</source>
        <translation>余分な引数 %1 があります (--help を参照)</translation>
    </message>
    <message>
        <source>YEAR %1 and --start-year both give the year of the first month</source>
        <translation>YEAR %1 と --start-year の両方で最初の月の年が指定されています</translation>
    </message>
    <message>
        <source>MONTH %1 and --start-month both give the month of the first month</source>
        <translation>MONTH %1 と --start-month の両方で最初の月が指定されています</translation>
    </message>
    <message>
        <source>%1 has no effect without %2</source>
        <translation>%1 は %2 なしでは働きません</translation>
    </message>
    <message>
        <source>%1 and %2 both write to standard output</source>
        <translation>%1 と %2 がどちらも標準出力に書き出します</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>バージョンを表示して終了する</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>Output (no display needed)</source>
        <translation>出力 (ディスプレイ不要)</translation>
    </message>
    <message>
        <source>Files are replaced whole or not at all; no two exports may write to one file.</source>
        <translation>ファイルは丸ごと置き換えられるか、まったく変更されないかのどちらかです。二つの出力を同じファイルに書き出すことはできません。</translation>
    </message>
    <message>
        <source>write the sheet text, one line per sheet line; - for standard output</source>
        <translation>シートのテキストを書き出す (- は標準出力)</translation>
    </message>
    <message>
        <source>of --text: utf-8 (lines end in LF) or cp932 (Shift-JIS, CR LF); also utf8, sjis, shift_jis, shift-jis, windows-31j, in any case</source>
        <translation>--text の文字コード: utf-8 (改行 LF) または cp932 (Shift-JIS、改行 CR LF)。utf8, sjis, shift_jis, shift-jis, windows-31j も可、大文字小文字は問わない</translation>
    </message>
    <message>
        <source>write the picture as PNG; - for standard output</source>
        <translation>画像を PNG で書き出す (- は標準出力)</translation>
    </message>
    <message>
        <source>write as JSON on standard output: the months placed, the font used, the layout figures and the picture size</source>
        <translation>配置した月、使ったフォント、レイアウトの数値と画像の大きさを JSON で標準出力に書き出す</translation>
    </message>
    <message>
        <source>the time each stage of the run took, on standard error</source>
        <translation>各段階にかかった時間を標準エラー出力に表示する</translation>
    </message>
    <message>
        <source>(default %1)</source>
        <translation>(既定値 %1)</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>Exit status: %1</source>
        <translation>終了ステータス: %1</translation>
    </message>
    <message>
        <source>%1 needs a value (%2)</source>
        <translation>%1 には値が必要です (%2)</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値を取りません</translation>
    </message>
    <message>
        <source>unknown option %1 (see --help)</source>
        <translation>%1 というオプションはありません (--help を参照)</translation>
    </message>
    <message>
        <source>%1: %2 is out of range (accepted: %3)</source>
        <translation>%1: %2 は範囲外です (有効な値: %3)</translation>
    </message>
    <message>
        <source>%1: %2 is not an integer (accepted: %3)</source>
        <translation>%1: %2 は整数ではありません (有効な値: %3)</translation>
    </message>
    <message>
        <source>%1: %2 is not accepted (accepted: %3)</source>
        <translation>%1: %2 は使えません (有効な値: %3)</translation>
    </message>
    <message>
        <source>%1: %2 names a %3 file, but %1 writes %4; give the name the extension .%5</source>
        <translation>%1: %2 は %3 ファイルの名前ですが、%1 が書き出すのは %4 です。拡張子を .%5 にしてください</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Printing (no display needed)</source>
        <translation>印刷 (ディスプレイ不要)</translation>
    </message>
    <message>
        <source>paper size (B4, B5: JIS)</source>
        <translation>用紙サイズ (B4、B5 は JIS)</translation>
    </message>
    <message>
        <source>portrait, landscape, or auto: the one in which the sheet comes out larger</source>
        <translation>portrait (縦)、landscape (横)、または auto (シートが大きく印刷される向き)</translation>
    </message>
    <message>
        <source>margin on every side in millimetres</source>
        <translation>上下左右の余白 (ミリメートル)</translation>
    </message>
    <message>
        <source>millimetres, 0 or more</source>
        <translation>0 以上のミリメートル</translation>
    </message>
    <message>
        <source>each page of the calendar on a PDF page of its own</source>
        <translation>カレンダーの各ページを PDF の別々のページにする</translation>
    </message>
    <message>
        <source>--margin: %1 mm leaves no room on %2 (%3 x %4 mm; accepted: 0 to %5)</source>
        <translation>--margin: %1 mm では %2 (%3 x %4 mm) に印刷する場所が残りません (有効な値: 0 から %5)</translation>
    </message>
    <message>
        <source>lay out calendars of many months in the Japanese manner</source>
        <translation>日本式の複数月カレンダーを作る</translation>
    </message>
    <message>
        <source>A value can also be attached (--count=24), and must be when it begins with --. -- ends the options.</source>
        <translation>値は --count=24 のようにつなげても書けます。-- で始まる値はつなげて書く必要があります。-- はオプションの終わりを示します。</translation>
    </message>
    <message>
        <source>0 done (warnings go to standard error); 1 drawing or writing failed, or no display; 2 bad command line.</source>
        <translation>0 は成功 (警告は標準エラー出力)、1 は描画か書き出しの失敗またはディスプレイなし、2 はコマンドラインの誤り。</translation>
    </message>
    <message>
        <source>the display of the window</source>
        <translation>ウィンドウを表示するディスプレイ</translation>
    </message>
    <message>
        <source>a PNG file: the window is saved there as it first appears, and the program exits</source>
        <translation>PNG ファイル: 最初に表示されたウィンドウをそこに保存して終了する</translation>
    </message>
    <message>
        <source>the twelve months of 2027 as text</source>
        <translation>2027 年の 12 か月をテキストで</translation>
    </message>
    <message>
        <source>24 months from April 2027 in two pages, as a picture</source>
        <translation>2027 年 4 月からの 24 か月を 2 ページにして画像で</translation>
    </message>
    <message>
        <source>2027 on A3 paper, for printing</source>
        <translation>2027 年を A3 用紙で印刷用に</translation>
    </message>
    <message>
        <source>%1 and %2 write to the same file; give each its own</source>
        <translation>%1 と %2 が同じファイルに書き出します。別々のファイルにしてください</translation>
    </message>
    <message>
        <source>%1 of the %2 month does not fit in %3 page of %4 x %5%6; add pages with --col-c or --row-c</source>
        <translation>%2 か月のうち %1 か月が %4 x %5 の %3 ページ%6に入りません。--col-c か --row-c でページを増やしてください</translation>
    </message>
    <message>
        <source>%1 of the %2 month does not fit in %3 pages of %4 x %5%6; add pages with --col-c or --row-c</source>
        <translation>%2 か月のうち %1 か月が %4 x %5 の %3 ページ%6に入りません。--col-c か --row-c でページを増やしてください</translation>
    </message>
    <message>
        <source>%1 of the %2 months does not fit in %3 page of %4 x %5%6; add pages with --col-c or --row-c</source>
        <translation>%2 か月のうち %1 か月が %4 x %5 の %3 ページ%6に入りません。--col-c か --row-c でページを増やしてください</translation>
    </message>
    <message>
        <source>%1 of the %2 months does not fit in %3 pages of %4 x %5%6; add pages with --col-c or --row-c</source>
        <translation>%2 か月のうち %1 か月が %4 x %5 の %3 ページ%6に入りません。--col-c か --row-c でページを増やしてください</translation>
    </message>
    <message>
        <source>%1 of the %2 months do not fit in %3 page of %4 x %5%6; add pages with --col-c or --row-c</source>
        <translation>%2 か月のうち %1 か月が %4 x %5 の %3 ページ%6に入りません。--col-c か --row-c でページを増やしてください</translation>
    </message>
    <message>
        <source>%1 of the %2 months do not fit in %3 pages of %4 x %5%6; add pages with --col-c or --row-c</source>
        <translation>%2 か月のうち %1 か月が %4 x %5 の %3 ページ%6に入りません。--col-c か --row-c でページを増やしてください</translation>
    </message>
    <message>
        <source> starting at place %1</source>
        <translation> (%1 番目の場所から)</translation>
    </message>
    <message>
        <source>font %1 is not installed; using %2</source>
        <translation>フォント %1 はインストールされていません。%2 を使います</translation>
    </message>
    <message>
        <source>--no-calendar-only: there is no picture to draw over, so the pages go on the blank %1 x %2 picture the calendar starts with</source>
        <translation>--no-calendar-only: 重ねて描く画像がないので、ページはカレンダーが最初に持つ %1 x %2 の空の画像に描かれます</translation>
    </message>
    <message>
        <source>on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>any 32-bit integer</source>
        <translation>32 ビットの任意の整数</translation>
    </message>
    <message>
        <source>this year; the window %1</source>
        <translation>今年、ウィンドウでは %1</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>N: decimal, or hexadecimal after $, x or 0x. Months beyond the places of the sheet are left out, with a warning.</source>
        <translation>N は 10 進数、または $、x、0x に続く 16 進数。シートの場所に入りきらない月は警告とともに省かれます。</translation>
    </message>
    <message>
        <source>Switches</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>Font (of the text and the picture)</source>
        <translation>フォント (テキストと画像の)</translation>
    </message>
    <message>
        <source>MS Gothic, MS Mincho and the other Windows Japanese fonts stand for the IPA fonts; a family that is not installed is replaced, with a warning. Pick a fixed-pitch font for a clean grid.</source>
        <translation>MS Gothic、MS Mincho などの Windows の日本語フォントは IPA フォントで代用します。インストールされていないフォントは警告とともに置き換えられます。升目をそろえるには等幅フォントを選んでください。</translation>
    </message>
    <message>
        <source>font family</source>
        <translation>フォント名</translation>
    </message>
    <message>
        <source>character height in pixels</source>
        <translation>文字の高さ (ピクセル)</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>これはフリーソフトウェアです: 自由に変更および再配布できます。
法律で認められる範囲で、一切の保証はありません。</translation>
    </message>
    <message>
        <source>year of the first month</source>
        <translation>最初の月の年</translation>
    </message>
    <message>
        <source>month of the first month</source>
        <translation>最初の月</translation>
    </message>
    <message>
        <source>place of the first month in the first page</source>
        <translation>最初のページでの最初の月の場所</translation>
    </message>
    <message>
        <source>number of months</source>
        <translation>月の数</translation>
    </message>
    <message>
        <source>columns of months in a page</source>
        <translation>1 ページの月の列数</translation>
    </message>
    <message>
        <source>rows of months in a page</source>
        <translation>1 ページの月の行数</translation>
    </message>
    <message>
        <source>columns of pages in the sheet</source>
        <translation>シートのページの列数</translation>
    </message>
    <message>
        <source>rows of pages in the sheet</source>
        <translation>シートのページの行数</translation>
    </message>
    <message>
        <source>text lines per week row</source>
        <translation>1 週の行数</translation>
    </message>
    <message>
        <source>characters per day cell</source>
        <translation>1 日の文字数</translation>
    </message>
    <message>
        <source>blank lines around months and pages</source>
        <translation>月とページの周りの空行の数</translation>
    </message>
    <message>
        <source>blank characters around months and pages</source>
        <translation>月とページの周りの空白の文字数</translation>
    </message>
    <message>
        <source>grid lines over every month</source>
        <translation>各月に罫線を引く</translation>
    </message>
    <message>
        <source>Sundays in red</source>
        <translation>日曜を赤にする</translation>
    </message>
    <message>
        <source>national holidays in red</source>
        <translation>祝日を赤にする</translation>
    </message>
    <message>
        <source>draw on a white sheet; --no-calendar-only draws over the --underlay picture</source>
        <translation>白いシートに描く。--no-calendar-only では --underlay の画像に重ねて描く</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>font %1 has no %2; they are drawn in another font and may not line up with the days</source>
        <translation>フォント %1 には %2 がありません。別のフォントで描かれるので、日付とそろわないことがあります</translation>
    </message>
    <message>
        <source>the calendar drawn over a photo</source>
        <translation>写真に重ねて描いたカレンダー</translation>
    </message>
    <message>
        <source>--paper, --orientation, --margin, --dpi, --line-width and --pdf-pages need --pdf.</source>
        <translation>--paper、--orientation、--margin、--dpi、--line-width、--pdf-pages には --pdf が必要です。</translation>
    </message>
    <message>
        <source>write the calendar as PDF, in vector (text as text, lines as strokes); - for standard output</source>
        <translation>カレンダーをベクターの PDF (文字は文字、線は線) で書き出す (- は標準出力)</translation>
    </message>
    <message>
        <source>the same drawing as SVG, one unit a pixel of --png; - for standard output</source>
        <translation>同じ絵を SVG で書き出す (1 単位が --png の 1 ピクセル、- は標準出力)</translation>
    </message>
    <message>
        <source>the finest resolution of a picture under the calendar, in dots per inch</source>
        <translation>カレンダーの下の画像の最高解像度 (dpi)</translation>
    </message>
    <message>
        <source>grid lines on paper in millimetres</source>
        <translation>用紙上の罫線の太さ (ミリメートル)</translation>
    </message>
    <message>
        <source>Built with Qt %1.</source>
        <translation>Qt %1 でビルドされています。</translation>
    </message>
    <message>
        <source>cannot load the program&apos;s Qt part: %1</source>
        <translation>プログラムの Qt の部分を読み込めません: %1</translation>
    </message>
    <message>
        <source>%1 and --underlay both give the picture to draw over</source>
        <translation>%1 と --underlay がどちらも下に敷く画像を指定しています</translation>
    </message>
    <message>
        <source>a picture to draw the calendar over (bmp, jpg, jpeg, gif, emf, wmf, ico); turns --calendar-only off; a picture file given alone is taken as --underlay&apos;s</source>
        <translation>カレンダーを重ねて描く画像 (bmp, jpg, jpeg, gif, emf, wmf, ico)。--calendar-only を切ります。画像ファイルだけを引数に与えると --underlay の画像になります</translation>
    </message>
    <message>
        <source>none: the picture at its own size, pages beyond it cut off; cover: scaled to cover the sheet, centred; contain: scaled to fit inside the sheet, centred on white; cover and contain start from the picture as opened at every redraw, a JPEG upright by its EXIF orientation</source>
        <translation>none: 画像をそのままの大きさで (はみ出したページは切れます)。cover: シート全体を覆うように拡大縮小して中央に。contain: シートに収まるように拡大縮小して白地の中央に。cover と contain は描き直すたびに開いたときの画像から作り、JPEG は EXIF の向きで正立させます</translation>
    </message>
    <message>
        <source>Holidays and days off</source>
        <translation>祝日と休日</translation>
    </message>
    <message>
        <source>built-in: the calendar&apos;s rules of today&apos;s law, equinox days from its table for 2020-2050; history: the holidays of the law in force on each date since 20 July 1948, with every change, substitute, citizens&apos; and one-off holiday, equinox days from the sun (after 2150 an estimate)</source>
        <translation>built-in: 現行法によるカレンダー組み込みの規則 (春分・秋分の日は 2020〜2050 年の表から)。history: 1948 年 7 月 20 日以降、その日に施行されていた法律による祝日 (改正、振替休日、国民の休日、一度限りの祝日をすべて含み、春分・秋分の日は太陽の位置から計算。2150 年より後は推定)</translation>
    </message>
    <message>
        <source>days off of your own, red like holidays; may be given more than once: the Cabinet Office&apos;s CSV (YYYY/M/D,name under a header), text of &apos;YYYY-MM-DD name&apos; or &apos;MM-DD name&apos; (every year) lines with # comments, or iCalendar all-day events (.ics), in Shift-JIS or UTF-8; at most 4 MB</source>
        <translation>自分の休日 (祝日と同じく赤)。何度でも指定できます: 内閣府の CSV (見出しの下に YYYY/M/D,名前)、「YYYY-MM-DD 名前」または「MM-DD 名前」(毎年) の行と # コメントのテキスト、iCalendar の終日の予定 (.ics)。Shift-JIS か UTF-8、4 MB まで</translation>
    </message>
    <message>
        <source>write the holidays and days off of the months laid out, one a line: date, name and kind (national, substitute, citizens, one-off, user) separated by tabs, in the --text-encoding; to standard output</source>
        <translation>並べた月の祝日と休日を 1 行に 1 日ずつ書き出します: 日付、名前、種類 (national, substitute, citizens, one-off, user) をタブで区切り、--text-encoding の文字コードで標準出力へ</translation>
    </message>
    <message>
        <source>[OPTION]... [[MONTH] YEAR] [PICTURE]</source>
        <translation>[オプション]... [[MONTH] YEAR] [PICTURE]</translation>
    </message>
    <message>
        <source>the holidays of 2019 as they were, with their names</source>
        <translation>2019 年の祝日を当時のとおり名前付きで</translation>
    </message>
    <message>
        <source>a colour name such as navy, or #RRGGBB</source>
        <translation>navy などの色の名前か #RRGGBB</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>見た目</translation>
    </message>
    <message>
        <source>plain: the calendar&apos;s own look; japanese: Saturdays blue, Sundays and holidays red</source>
        <translation>plain: カレンダー本来の見た目、japanese: 土曜日を青、日曜日と祝日を赤</translation>
    </message>
    <message>
        <source>Saturdays and their head in this colour</source>
        <translation>土曜日とその見出しをこの色に</translation>
    </message>
    <message>
        <source>Sundays and their head in this colour, with --sunday-red (default red)</source>
        <translation>--sunday-red のとき日曜日とその見出しをこの色に (既定は赤)</translation>
    </message>
    <message>
        <source>holidays in this colour, with --holiday-red (default red)</source>
        <translation>--holiday-red のとき祝日をこの色に (既定は赤)</translation>
    </message>
    <message>
        <source>the days of --days files in this colour, before holidays (default the holidays&apos; colour)</source>
        <translation>--days ファイルの日をこの色に、祝日より優先 (既定は祝日の色)</translation>
    </message>
    <message>
        <source>every other text and the grid in this colour (default the font&apos;s colour)</source>
        <translation>そのほかの文字と罫線をこの色に (既定はフォントの色)</translation>
    </message>
    <message>
        <source>the first column of the weeks, in the text and the picture</source>
        <translation>週の最初の列、テキストと画像の両方</translation>
    </message>
    <message>
        <source>plain: 2027; era: the Japanese era year (令和9年, 元年 for the first, both eras where the page&apos;s months span a change); both: 2027 令和9年; the number where it would not fit</source>
        <translation>plain: 2027、era: 和暦 (令和9年、最初の年は元年、ページの月が改元をまたぐときは両方の元号)、both: 2027 令和9年、入らないときは数字</translation>
    </message>
    <message>
        <source>plain: 1; kanji: 1月</source>
        <translation>plain: 1、kanji: 1月</translation>
    </message>
    <message>
        <source>a date YYYY-MM-DD</source>
        <translation>YYYY-MM-DD の日付</translation>
    </message>
    <message>
        <source>%1: no room for names below the day&apos;s number with DayH %2 (give --day-h 2 or more)</source>
        <translation>%1: DayH %2 では日付の下に名前を書く余地がありません (--day-h 2 以上を指定してください)</translation>
    </message>
    <message>
        <source>cannot open Wayland display %1</source>
        <translation>Wayland ディスプレイ %1 を開けません</translation>
    </message>
    <message>
        <source>cannot open display %1</source>
        <translation>ディスプレイ %1 を開けません</translation>
    </message>
    <message>
        <source>cannot start Qt&apos;s platform %1</source>
        <translation>Qt のプラットフォーム %1 を起動できません</translation>
    </message>
    <message>
        <source>the window did not appear on the screen</source>
        <translation>ウィンドウが画面に現れませんでした</translation>
    </message>
    <message>
        <source>the language of every message, the system&apos;s included: Japanese under a Japanese locale, English otherwise; LANGUAGE (ja, or a list such as ja:en) as gettext reads it, ignored under C or POSIX</source>
        <translation>システムのものも含め、すべてのメッセージの言語: 日本語のロケールでは日本語、それ以外では英語。LANGUAGE (ja、または ja:en のような並び) は gettext と同じく読み、C と POSIX では無視する</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>既存のファイル %1 に書き込めません</translation>
    </message>
    <message>
        <source>Designed calendars</source>
        <translation>デザインしたカレンダー</translation>
    </message>
    <message>
        <source>--design draws its pages into --pdf (a page each), --svg (the pages one under another) and --png (a file a page, NAME-01.png, NAME-02.png ... beside NAME.png, or the pages one under another on standard output) at --dpi; the paper options apply to each. desk takes hagaki landscape unless --paper or --orientation say otherwise.</source>
        <translation>--design はページを --pdf(1 ページずつ)、--svg(ページを縦に並べて)、--png(1 ページ 1 ファイル: NAME.png の隣に NAME-01.png、NAME-02.png …、標準出力にはページを縦に並べて)に --dpi で描きます。用紙のオプションはどれにも効きます。desk は --paper か --orientation の指定がなければはがきの横置きです。</translation>
    </message>
    <message>
        <source>wall: a month a page, large numbers and the names of the days in their boxes; desk: the same compact, for a desk stand; year: the months on one page with their holidays listed; planner: a month a page, a line a day to write in</source>
        <translation>wall: 1 ページに 1 か月、大きな日付と枠内の祝日名; desk: 同じものを卓上用に小さく; year: 1 ページに全部の月と祝日の一覧; planner: 1 ページに 1 か月、1 日 1 行の書き込み欄</translation>
    </message>
    <message>
        <source>the day numbers at the left of their boxes or in the middle (wall, desk)</source>
        <translation>日付を枠の左か中央に(wall, desk)</translation>
    </message>
    <message>
        <source>ISO week numbers beside the weeks (wall, desk)</source>
        <translation>週の横に ISO 週番号(wall, desk)</translation>
    </message>
    <message>
        <source>the days of the months before and after in the first and last week, grey (wall, desk)</source>
        <translation>最初と最後の週に前後の月の日を灰色で(wall, desk)</translation>
    </message>
    <message>
        <source>lines to write on in the day boxes (wall, desk)</source>
        <translation>日の枠に書き込み用の罫線(wall, desk)</translation>
    </message>
    <message>
        <source>the year&apos;s 干支 in the title (year)</source>
        <translation>題に年の干支(year)</translation>
    </message>
    <message>
        <source>months across the page (year); by default 2, 3, 4 or 6 as the page&apos;s shape suits</source>
        <translation>横に並べる月の数(year)。既定はページの形に合わせて 2、3、4、6 のどれか</translation>
    </message>
    <message>
        <source>a photo above the month (wall, desk): once for every page, or once for each page in turn; JPEG, PNG, BMP or GIF</source>
        <translation>月の上の写真(wall, desk): 1 回ならすべてのページに、何回も指定すればページごとに順に; JPEG、PNG、BMP、GIF</translation>
    </message>
    <message>
        <source>the photos of a folder, one a page in the order of their names, from the first again when there are fewer than pages</source>
        <translation>フォルダーの写真を名前順に 1 ページ 1 枚、ページより少なければ最初からくり返して</translation>
    </message>
    <message>
        <source>the photo&apos;s share of the page height</source>
        <translation>ページの高さのうち写真の占める割合</translation>
    </message>
    <message>
        <source>cover: the photo fills its area, cut to it; contain: the whole photo inside its area</source>
        <translation>cover: 写真で欄を埋め、はみ出しは切る; contain: 写真全体を欄の中に</translation>
    </message>
    <message>
        <source>the family of the month names and titles</source>
        <translation>月の名前と題のフォント</translation>
    </message>
    <message>
        <source>the family of the day and month numbers</source>
        <translation>日付と月の数字のフォント</translation>
    </message>
    <message>
        <source>the family of the names of days, the heads and small print</source>
        <translation>祝日名、曜日の見出し、小さな文字のフォント</translation>
    </message>
    <message>
        <source>%1 and %2 both give the photos; give one of them</source>
        <translation>%1 と %2 の両方が写真を指定しています。どちらか一方にしてください</translation>
    </message>
    <message>
        <source>--design %1: the paper is too small for the %2 (%3 x %4 mm, at least %5 x %6 mm needed); choose a larger paper or a smaller margin</source>
        <translation>--design %1: 用紙が小さすぎて%2が入りません(%3 x %4 mm、%5 x %6 mm 以上が必要)。大きな用紙か小さな余白を選んでください</translation>
    </message>
    <message>
        <source>--months-across %1: more than the %2 months laid out</source>
        <translation>--months-across %1: 並べる %2 か月より多すぎます</translation>
    </message>
    <message>
        <source>--months-across %1: the months would be %2 x %3 mm, less than %4 x %4 mm</source>
        <translation>--months-across %1: 月の大きさが %2 x %3 mm になり、%4 x %4 mm に足りません</translation>
    </message>
    <message>
        <source>--photos: %1 is not a folder</source>
        <translation>--photos: %1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>--photos: %1 holds no JPEG, PNG, BMP or GIF</source>
        <translation>--photos: %1 には JPEG、PNG、BMP、GIF がありません</translation>
    </message>
    <message>
        <source>the PNG file is damaged</source>
        <translation>PNG ファイルが壊れています</translation>
    </message>
    <message>
        <source>the file holds no picture</source>
        <translation>ファイルに画像がありません</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the design&apos;s fonts have no %1; they are drawn in another font</source>
        <translation>デザインのフォントに %1 がありません。別のフォントで描きます</translation>
    </message>
    <message>
        <source>day boxes</source>
        <translation>日の枠</translation>
    </message>
    <message>
        <source>months</source>
        <translation>月</translation>
    </message>
    <message>
        <source>lines of the days</source>
        <translation>日の行</translation>
    </message>
    <message>
        <source>month below the photo</source>
        <translation>写真の下の月</translation>
    </message>
    <message>
        <source>no display is available (DISPLAY and WAYLAND_DISPLAY are not set); run it under xvfb-run, or export without a display with --text, --png, --pdf, --svg, --info or --list-holidays</source>
        <translation>ディスプレイがありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)。xvfb-run の下で実行するか、--text、--png、--pdf、--svg、--info、--list-holidays でディスプレイなしに書き出してください</translation>
    </message>
    <message>
        <source>Lays out a calendar of many months in the Japanese manner, as text and as a picture with Sundays and national holidays in red. With --text, --png, --pdf, --svg, --info or --list-holidays it writes them and exits, needing no display; otherwise it opens the window with the settings given. YEAR, and MONTH before it, give the first month; an export without them starts in January of this year. A PICTURE file (by its extension, or any file that exists) is drawn over, as with --underlay.</source>
        <translation>日本式の複数月カレンダーを、テキストと、日曜と祝日を赤にした画像で作ります。--text、--png、--pdf、--svg、--info、--list-holidays があればディスプレイなしに書き出して終了し、なければ指定した設定でウィンドウを開きます。YEAR とその前の MONTH は最初の月です。指定がなければ書き出しは今年の 1 月から始まります。PICTURE の画像ファイル (拡張子で判断、または存在するファイル) には、--underlay と同じくカレンダーを重ねて描きます。</translation>
    </message>
    <message>
        <source>a year or FROM-TO, years from 0 to 2147483647, at most 10000 of them</source>
        <translation>年か FROM-TO (0 から 2147483647 までの年、10000 年まで)</translation>
    </message>
    <message>
        <source>Almanac</source>
        <translation>暦注</translation>
    </message>
    <message>
        <source>write the almanac of every day of the months laid out, one a line, the fields the day has separated by tabs: date, lunisolar date (旧2026-11-24, 旧2033-閏11-01), rokuyo, the day&apos;s kanshi, solar term, seasonal days (節分, 彼岸入り ...), the Moon&apos;s phase (新月, 上弦, 満月, 下弦); the lunisolar date and rokuyo for 1873-2200 only; in the --text-encoding, or --json; to standard output, with no other export</source>
        <translation>配置する月の毎日の暦注を 1 日 1 行で書き出す。その日にある項目をタブで区切る: 日付、旧暦 (旧2026-11-24、旧2033-閏11-01)、六曜、日の干支、二十四節気、雑節 (節分、彼岸入り …)、月相 (新月、上弦、満月、下弦)。旧暦と六曜は 1873-2200 年のみ。--text-encoding の文字コードか --json で、標準出力へ。ほかの出力とは併用できない</translation>
    </message>
    <message>
        <source>with --list-holidays or --list-almanac: list every month of these years (1873-2200, or one year) in place of the months laid out</source>
        <translation>--list-holidays か --list-almanac で: 配置する月の代わりに、これらの年 (1873-2200、または 1 年) のすべての月を書き出す</translation>
    </message>
    <message>
        <source>%1 cannot be combined with %2</source>
        <translation>%1 は %2 と併用できません</translation>
    </message>
    <message>
        <source>with --list-holidays: as JSON (UTF-8), with each day&apos;s source; with --list-almanac: as JSON, one object a day</source>
        <translation>--list-holidays で: 各日の出典付きの JSON (UTF-8) で。--list-almanac で: 1 日 1 オブジェクトの JSON で</translation>
    </message>
    <message>
        <source>the 旧暦, 六曜, solar terms, seasonal days and moon phases of every day of 2027, as JSON</source>
        <translation>2027 年の毎日の旧暦、六曜、二十四節気、雑節、月相を JSON で</translation>
    </message>
    <message>
        <source>in the lines below the day&apos;s number, in the order given (plain --notes: holiday): holiday, the names of holidays and days off; rokuyo, 大安 ...; lunar, the 旧暦 date (旧11/24, 閏11/1); sekki, the solar term; zassetsu, 節分, 彼岸入り ...; moon, 新月, 上弦, 満月, 下弦; each wrapped over the cell&apos;s free lines, ending in … where cut; needs --day-h 2 or more</source>
        <translation>日付の下の行に、指定した順で (--notes だけなら holiday): holiday は祝日と休日の名前、rokuyo は大安など、lunar は旧暦 (旧11/24、閏11/1)、sekki は二十四節気、zassetsu は節分・彼岸入りなど、moon は新月・上弦・満月・下弦。それぞれマスの空いた行に折り返し、収まらなければ … で終わる。--day-h 2 以上が必要</translation>
    </message>
    <message>
        <source>a list of holiday, rokuyo, lunar, sekki, zassetsu, moon</source>
        <translation>holiday、rokuyo、lunar、sekki、zassetsu、moon の並び</translation>
    </message>
    <message>
        <source>the year&apos;s 干支 after the year title (2027 丁未), where it fits</source>
        <translation>年の題の後に年の干支 (2027 丁未)、収まるとき</translation>
    </message>
    <message>
        <source>frame today&apos;s cell in the picture, or the cell of DATE (YYYY-MM-DD, years 0001 to 9999)</source>
        <translation>画像の今日の枠、または DATE (YYYY-MM-DD、0001 年から 9999 年) の枠を囲む</translation>
    </message>
    <message>
        <source>the almanac in the day boxes (wall, desk) and the lines (planner), a list of: rokuyo, 大安 ... at the top right; lunar, the 旧暦 date, and sekki, the solar term, and zassetsu, 節分, 彼岸入り ..., at the foot; moon, the phase as a symbol beside the number (new ●, full ○, quarters half filled)</source>
        <translation>日の枠 (wall、desk) と行 (planner) の暦注、次の並び: rokuyo、大安 … を右上に; lunar、旧暦の日付、sekki、二十四節気、zassetsu、節分、彼岸入り … を下に; moon、月の満ち欠けを数字の横に記号で (新月 ●、満月 ○、上弦・下弦は半分を塗る)</translation>
    </message>
    <message>
        <source>a list of rokuyo, lunar, sekki, zassetsu, moon</source>
        <translation>rokuyo、lunar、sekki、zassetsu、moon の並び</translation>
    </message>
</context>
<context>
    <name>DaysFile</name>
    <message>
        <source>%1: cannot be read: %2</source>
        <translation>%1: 読めません: %2</translation>
    </message>
    <message>
        <source>%1: %2 is not a line of YYYY/M/D,name</source>
        <translation>%1: %2 は YYYY/M/D,名前 の行ではありません</translation>
    </message>
    <message>
        <source>%1: %2 is not a date</source>
        <translation>%1: %2 は存在しない日付です</translation>
    </message>
    <message>
        <source>%1: larger than the %2 MB a days file may have</source>
        <translation>%1: 休日ファイルの上限 %2 MB を超えています</translation>
    </message>
    <message>
        <source>%1: libical cannot read it: %2</source>
        <translation>%1: libical が読めません: %2</translation>
    </message>
    <message>
        <source>%1: the event has no DTSTART</source>
        <translation>%1: 予定に DTSTART がありません</translation>
    </message>
    <message>
        <source>%1: DTSTART is not a date</source>
        <translation>%1: DTSTART が存在しない日付です</translation>
    </message>
    <message>
        <source>%1: RRULE repeats by nothing it can read; days repeat DAILY, WEEKLY, MONTHLY or YEARLY</source>
        <translation>%1: RRULE の繰り返しの単位が読めません。繰り返しは DAILY、WEEKLY、MONTHLY、YEARLY のどれかです</translation>
    </message>
    <message>
        <source>%1: RRULE repeats by %2; days repeat DAILY, WEEKLY, MONTHLY or YEARLY</source>
        <translation>%1: RRULE の繰り返しが %2 です。繰り返しは DAILY、WEEKLY、MONTHLY、YEARLY のどれかです</translation>
    </message>
    <message>
        <source>%1: no VCALENDAR in it</source>
        <translation>%1: VCALENDAR がありません</translation>
    </message>
    <message>
        <source>%1: %2 is not a day of the year</source>
        <translation>%1: %2 は存在しない月日です</translation>
    </message>
    <message>
        <source>%1: %2 is neither YYYY-MM-DD nor MM-DD</source>
        <translation>%1: %2 は YYYY-MM-DD でも MM-DD でもありません</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>許可されていません</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開かれたファイルが多すぎます</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>そのようなファイルやディレクトリはありません</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>デバイスに空き容量がありません</translation>
    </message>
    <message>
        <source>file to open is a directory</source>
        <translation>ディレクトリを開こうとしました</translation>
    </message>
    <message>
        <source>%1: UTF-16 text; a days file is UTF-8 or Shift-JIS</source>
        <translation>%1: UTF-16 のテキストです。休日ファイルは UTF-8 か Shift-JIS です</translation>
    </message>
    <message>
        <source>%1: a rule by month or year, or by parts of them, repeats days from a DTSTART up to %2 only</source>
        <translation>%1: 月・年ごとの規則や BY 指定のある規則は、DTSTART が %2 年までのときだけ日を繰り返します</translation>
    </message>
    <message>
        <source>%1: ends before the END:VCALENDAR of its calendar</source>
        <translation>%1: カレンダーの END:VCALENDAR の前で終わっています</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>ビットマップイメージが不正です</translation>
    </message>
    <message>
        <source>The metafile draws too much</source>
        <translation>メタファイルの描画が多すぎます</translation>
    </message>
    <message>
        <source>GIF error %1</source>
        <translation>GIF エラー %1</translation>
    </message>
    <message>
        <source>Icon image is not valid</source>
        <translation>アイコンイメージが不正です</translation>
    </message>
    <message>
        <source>JPEG error: too many scans</source>
        <translation>JPEG エラー: スキャンが多すぎます</translation>
    </message>
    <message>
        <source>Reading was cancelled</source>
        <translation>読み込みを中止しました</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG エラー #%1</translation>
    </message>
    <message>
        <source>JPEG error: too little data for %1 x %2 pixels (%3 bytes)</source>
        <translation>JPEG エラー: %1 x %2 ピクセルにはデータが少なすぎます (%3 バイト)</translation>
    </message>
    <message>
        <source>Metafile is not valid</source>
        <translation>メタファイルが不正です</translation>
    </message>
    <message>
        <source>Cannot allocate the picture: %1 x %2 pixels</source>
        <translation>画像を確保できません: %1 x %2 ピクセル</translation>
    </message>
    <message>
        <source>Can only modify an image if it contains a bitmap</source>
        <translation>ビットマップを持っている時のみイメージの変更が可能です</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>拡張子 .%1 の画像形式は処理できません</translation>
    </message>
    <message>
        <source>Cannot read the picture: %1</source>
        <translation>画像を読めません: %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 は開けません</translation>
    </message>
    <message>
        <source>File %1 is too large (%2)</source>
        <translation>ファイル %1 は大きすぎます (%2)</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>more than %1 bytes</source>
        <translation>%1 バイトを超えます</translation>
    </message>
    <message>
        <source>The picture is too large: %1 x %2 pixels (at most %3 pixels)</source>
        <translation>画像が大きすぎます: %1 x %2 ピクセル (上限 %3 ピクセル)</translation>
    </message>
    <message>
        <source>Reading the picture takes too much memory: %1 bytes (at most %2 bytes)</source>
        <translation>画像を読むためのメモリが多すぎます: %1 バイト (上限 %2 バイト)</translation>
    </message>
    <message>
        <source>The picture is too large for a file of %1 bytes: %2 x %3 pixels</source>
        <translation>%1 バイトのファイルには大きすぎる画像です: %2 x %3 ピクセル</translation>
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
    <name>TDesignMenu</name>
    <message>
        <source>&amp;None (the Grid Calendar)</source>
        <translation>なし (格子のカレンダー)(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Wall Calendar, a Month a Page</source>
        <translation>壁掛けカレンダー、1 か月 1 ページ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Desk Calendar (Hagaki)</source>
        <translation>卓上カレンダー (はがき)(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Year on One Page</source>
        <translation>1 年を 1 ページに(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Planner, a Line a Day</source>
        <translation>月間予定表、1 日 1 行(&amp;P)</translation>
    </message>
    <message>
        <source>P&amp;hotos...</source>
        <translation>写真(&amp;H)...</translation>
    </message>
    <message>
        <source>Above the month of the wall and desk calendars, a photo a page</source>
        <translation>壁掛けと卓上のカレンダーの月の上に、1 ページに 1 枚</translation>
    </message>
    <message>
        <source>&amp;Remove the Photos</source>
        <translation>写真を外す(&amp;R)</translation>
    </message>
    <message>
        <source>Photos of the Designed Calendar</source>
        <translation>デザインカレンダーの写真</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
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
        <source>the calendar has no picture</source>
        <translation>カレンダーに画像がありません</translation>
    </message>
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
        <source>Export an SVG</source>
        <translation>SVG に書き出す</translation>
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
        <source>Export S&amp;VG...</source>
        <translation>SVG に書き出す(&amp;V)...</translation>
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
        <source>Save Text as Shift-&amp;JIS...</source>
        <translation>テキストを Shift-JIS で保存(&amp;J)...</translation>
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
        <source>&amp;Fit the Picture</source>
        <translation>画像の合わせ方(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Holidays</source>
        <translation>祝日(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>The picture (%1 x %2) is smaller than the sheet (%3 x %4); months cut off: %5. View &gt; Fit the Picture &gt; Cover the Sheet scales it.</source>
        <translation>画像 (%1 x %2) がシート (%3 x %4) より小さく、%5 か月分が切れています。表示 &gt; 画像の合わせ方 &gt; シートを覆う で拡大できます。</translation>
    </message>
    <message>
        <source>the printer cannot be started</source>
        <translation>プリンターを開始できません</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>表示スタイル(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Almanac (暦注)</source>
        <translation>暦注(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>計算(&amp;C)</translation>
    </message>
    <message>
        <source>Fo&amp;nt...</source>
        <translation>フォント(&amp;N)...</translation>
    </message>
    <message>
        <source>Save Text as UTF-&amp;8...</source>
        <translation>テキストを UTF-8 で保存(&amp;8)...</translation>
    </message>
    <message>
        <source>The picture (%1 x %2) is narrower than the sheet (%3 x %4); months cut off: %5. View &gt; Fit the Picture &gt; Cover the Sheet scales it.</source>
        <translation>画像 (%1 x %2) の幅がシート (%3 x %4) より狭く、%5 か月分が切れています。表示 &gt; 画像の合わせ方 &gt; シートを覆う で拡大できます。</translation>
    </message>
    <message>
        <source>The picture (%1 x %2) is shorter than the sheet (%3 x %4); months cut off: %5. View &gt; Fit the Picture &gt; Cover the Sheet scales it.</source>
        <translation>画像 (%1 x %2) の高さがシート (%3 x %4) より低く、%5 か月分が切れています。表示 &gt; 画像の合わせ方 &gt; シートを覆う で拡大できます。</translation>
    </message>
    <message>
        <source>The choices cannot be stored for the next start</source>
        <translation>選んだ設定を次回のために保存できません</translation>
    </message>
    <message>
        <source>Print Previe&amp;w...</source>
        <translation>印刷プレビュー(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Design</source>
        <translation>デザイン(&amp;D)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>印刷プレビュー</translation>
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
        <source>Open Days File</source>
        <translation>休日ファイルを開く</translation>
    </message>
    <message>
        <source>Days files|*.csv;*.txt;*.ics|CSV|*.csv|Text|*.txt|iCalendar|*.ics|All files|*.*</source>
        <translation>休日ファイル|*.csv;*.txt;*.ics|CSV|*.csv|テキスト|*.txt|iCalendar|*.ics|全てのファイル|*.*</translation>
    </message>
    <message>
        <source>Re&amp;move Days Files</source>
        <translation>休日ファイルを外す(&amp;M)</translation>
    </message>
</context>
<context>
    <name>TStyleMenu</name>
    <message>
        <source>Saturdays in &amp;Blue</source>
        <translation>土曜日を青にする(&amp;B)</translation>
    </message>
    <message>
        <source>Mark &amp;Today</source>
        <translation>今日に印(&amp;T)</translation>
    </message>
    <message>
        <source>Holiday &amp;Names in the Cells</source>
        <translation>休日名を日付の下に(&amp;N)</translation>
    </message>
    <message>
        <source>Shown when DayH is 2 or more</source>
        <translation>DayH が 2 以上のときに表示されます</translation>
    </message>
    <message>
        <source>&amp;Sunday</source>
        <translation>日曜(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>月曜(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Western Year (2027)</source>
        <translation>西暦 (2027)(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Era Year (令和9年)</source>
        <translation>和暦 (令和9年)(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Both (2027 令和9年)</source>
        <translation>西暦と和暦 (2027 令和9年)(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Number (1)</source>
        <translation>数字 (1)(&amp;N)</translation>
    </message>
    <message>
        <source>With &amp;Kanji (1月)</source>
        <translation>漢字付き (1月)(&amp;K)</translation>
    </message>
    <message>
        <source>S&amp;aturday Colour...</source>
        <translation>土曜日の色(&amp;A)...</translation>
    </message>
    <message>
        <source>S&amp;unday Colour...</source>
        <translation>日曜日の色(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Holiday Colour...</source>
        <translation>祝日の色(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Ink...</source>
        <translation>文字と罫線の色(&amp;I)...</translation>
    </message>
    <message>
        <source>Used while SundayRed is ticked</source>
        <translation>SundayRed がオンのときに使われます</translation>
    </message>
    <message>
        <source>Used while HolidayRed is ticked</source>
        <translation>HolidayRed がオンのときに使われます</translation>
    </message>
    <message>
        <source>The days of the days files</source>
        <translation>休日ファイルの日</translation>
    </message>
    <message>
        <source>Every other text and the grid</source>
        <translation>そのほかの文字と罫線</translation>
    </message>
    <message>
        <source>&amp;Default Look</source>
        <translation>標準の見た目に戻す(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Week Starts On</source>
        <translation>週の始まり(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Year Title</source>
        <translation>年の表記(&amp;Y)</translation>
    </message>
    <message>
        <source>M&amp;onth Title</source>
        <translation>月の表記(&amp;O)</translation>
    </message>
    <message>
        <source>Saturday Colour</source>
        <translation>土曜日の色</translation>
    </message>
    <message>
        <source>Sunday Colour</source>
        <translation>日曜日の色</translation>
    </message>
    <message>
        <source>Holiday Colour</source>
        <translation>祝日の色</translation>
    </message>
    <message>
        <source>Colour of Your Days</source>
        <translation>休日ファイルの日の色</translation>
    </message>
    <message>
        <source>Ink</source>
        <translation>文字と罫線の色</translation>
    </message>
    <message>
        <source>&amp;Rokuyo (大安)</source>
        <translation>六曜 (大安)(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Lunisolar Date (旧11/24)</source>
        <translation>旧暦 (旧11/24)(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Solar Terms (冬至)</source>
        <translation>二十四節気 (冬至)(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;easonal Days (節分)</source>
        <translation>雑節 (節分)(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Moon Phases (満月)</source>
        <translation>月相 (満月)(&amp;M)</translation>
    </message>
    <message>
        <source>Colour of Your Day&amp;s...</source>
        <translation>休日ファイルの日の色(&amp;S)...</translation>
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
