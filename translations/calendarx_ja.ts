<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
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
        <source>a picture to draw the calendar over (bmp, jpg, jpeg, gif, emf, wmf, ico); turns --calendar-only off</source>
        <translation>カレンダーを重ねて描く画像 (bmp, jpg, jpeg, gif, emf, wmf, ico)。--calendar-only はオフになる</translation>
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
        <source>no display is available (DISPLAY and WAYLAND_DISPLAY are not set); run it under xvfb-run, or export without a display with --text, --png, --pdf or --info</source>
        <translation>ディスプレイがありません (DISPLAY も WAYLAND_DISPLAY も設定されていません)。xvfb-run の下で実行するか、--text、--png、--pdf、--info でディスプレイなしに書き出してください</translation>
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
        <source>[OPTION]... [[MONTH] YEAR]</source>
        <translation>[オプション]... [[MONTH] YEAR]</translation>
    </message>
    <message>
        <source>Lays out a calendar of many months in the Japanese manner, as text and as a picture with Sundays and national holidays in red. With --text, --png, --pdf or --info it writes them and exits, needing no display; otherwise it opens the window with the settings given. YEAR, and MONTH before it, give the first month; an export without them starts in January of this year.</source>
        <translation>日本式の複数月カレンダーを、テキストと、日曜と祝日を赤にした画像で作ります。--text、--png、--pdf、--info があればディスプレイなしに書き出して終了し、なければ指定した設定でウィンドウを開きます。YEAR とその前の MONTH は最初の月です。指定がなければ書き出しは今年の 1 月から始まります。</translation>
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
        <source>Japanese messages under a Japanese locale, English otherwise</source>
        <translation>日本語のロケールではメッセージが日本語、それ以外では英語になる</translation>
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
</context>
<context>
    <name>PictureLoading</name>
    <message>
        <source>画像を読み込んでいます...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFontColorDialog</name>
    <message>
        <source>色(&amp;C)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォント</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrameForm</name>
    <message>
        <source>画像を PNG で保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF に書き出す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像を PNG で保存(&amp;S)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像をコピー(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF に書き出す(&amp;E)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テキストを UTF-8 で保存(&amp;U)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テキストを Shift-JIS で保存(&amp;J)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テキストを UTF-8 で保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テキストを Shift-JIS で保存</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
