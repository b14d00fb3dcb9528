// The one message language and what it decides: the program's texts, the C library's, and how
// text from the user's files is shown in them.
#include "Messages.h"
#include "Language.h"
#include "MessageLanguageScope.h"
#include "SystemErrors.h"

#include <cerrno>
#include <gtest/gtest.h>

// LC_ALL over LC_MESSAGES over LANG, an empty one as unset; LANGUAGE as gettext reads it: not
// under C or POSIX, but under C.UTF-8, and its first entry of a language there is (English or
// Japanese, C as English) decides.
TEST(MessageLanguage, FollowsTheLocaleVariablesAsGettextDoes) {
    struct Case {
        TLocaleVariables variables; // LC_ALL, LC_MESSAGES, LANG, LANGUAGE
        const char* language;
    };
    const Case cases[] = {
        {{"", "", "", ""}, ""},
        {{"", "", "ja_JP.UTF-8", ""}, "ja"},
        {{"", "", "ja_JP.eucJP", ""}, "ja"},
        {{"", "", "ja", ""}, "ja"},
        {{"", "", "ja_JP@variant", ""}, "ja"},
        {{"", "", "en_US.UTF-8", ""}, ""},
        {{"", "", "de_DE.UTF-8", ""}, ""},
        {{"", "", "jam_JM", ""}, ""},
        {{"C", "", "ja_JP.UTF-8", ""}, ""},
        {{"POSIX", "", "ja_JP.UTF-8", ""}, ""},
        {{"C.UTF-8", "", "ja_JP.UTF-8", ""}, ""},
        {{"", "C", "ja_JP.UTF-8", ""}, ""},
        {{"", "ja_JP.UTF-8", "C", ""}, "ja"},
        {{"", "en_US.UTF-8", "ja_JP.UTF-8", ""}, ""},
        {{"ja_JP.UTF-8", "en_US.UTF-8", "C", ""}, "ja"},
        // LANGUAGE, ignored under the C locale alone.
        {{"C", "", "", "ja"}, ""},
        {{"POSIX", "", "", "ja"}, ""},
        {{"", "", "", "ja"}, ""},
        {{"", "", "C", "ja"}, ""},
        {{"C.UTF-8", "", "", "ja"}, "ja"},
        {{"C.utf8", "", "", "ja"}, "ja"},
        {{"", "", "C.UTF-8", "ja:en"}, "ja"},
        {{"", "", "en_US.UTF-8", "ja:en"}, "ja"},
        {{"", "", "en_US.UTF-8", "ja_JP"}, "ja"},
        {{"", "", "ja_JP.UTF-8", "en"}, ""},
        {{"", "", "ja_JP.UTF-8", "en_GB:ja"}, ""},
        {{"", "", "ja_JP.UTF-8", "C:ja"}, ""},
        {{"", "", "ja_JP.UTF-8", "fr:ja"}, "ja"},
        {{"", "", "ja_JP.UTF-8", "fr"}, ""},
        {{"", "", "en_US.UTF-8", "fr:de"}, ""},
        {{"", "", "ja_JP.UTF-8", ":"}, ""},
        {{"", "", "ja_JP.UTF-8", ":ja"}, "ja"},
    };
    for (const Case& c : cases) {
        const TLocaleVariables& v = c.variables;
        SCOPED_TRACE("LC_ALL=" + v.All + " LC_MESSAGES=" + v.Messages + " LANG=" + v.Lang +
                     " LANGUAGE=" + v.Language);
        EXPECT_EQ(LanguageOf(v), c.language);
    }
}

// The texts the pictures' readers and the platform raise are the system's own, word for word,
// in Japanese.
TEST(MessageLanguage, JapaneseGivesThePicturesTextsAsTheSystemHasThem) {
    const std::pair<const char*, const char*> texts[] = {
        {"Bitmap image is not valid", "ビットマップイメージが不正です"},
        {"Icon image is not valid", "アイコンイメージが不正です"},
        {"Metafile is not valid", "メタファイルが不正です"},
        {"The metafile draws too much", "メタファイルの描画が多すぎます"},
        {"Can only modify an image if it contains a bitmap",
         "ビットマップを持っている時のみイメージの変更が可能です"},
        {"Unknown picture file extension (.%1)", "拡張子 .%1 の画像形式は処理できません"},
        {"Cannot open file %1", "ファイル %1 は開けません"},
        {"Cannot read the picture: %1", "画像を読めません: %1"},
        {"Cannot allocate the picture: %1 x %2 pixels", "画像を確保できません: %1 x %2 ピクセル"},
        {"The picture is too large: %1 x %2 pixels (at most %3 pixels)",
         "画像が大きすぎます: %1 x %2 ピクセル (上限 %3 ピクセル)"},
        {"JPEG error #%1", "JPEG エラー #%1"},
        {"Property %1 does not exist", "プロパティ %1 は存在しません"},
    };
    const TMessageLanguageScope japanese("ja");
    for (const auto& [english, system] : texts)
        EXPECT_EQ(Message(english), system) << english;
    SetMessageLanguage("");
    for (const auto& [english, system] : texts)
        EXPECT_EQ(Message(english), english);
}

// Control characters and bytes that are not UTF-8 are written out; UTF-8 text, backslashes and
// all else stay as they are.
TEST(Printable, WritesOutWhatATerminalWouldActOn) {
    const std::pair<std::string, std::string> cases[] = {
        {"2027-01-01 元日", "2027-01-01 元日"},
        {"\x1b[31mred\a", "\\x1b[31mred\\x07"},
        {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
        {std::string("nul\0!", 5), "nul\\x00!"},
        {"del\x7f", "del\\x7f"},
        {"\xc2\x9b"
         "31m",
         "\\u009b31m"},                      // the C1 control CSI
        {"\xc2\xa0", "\xc2\xa0"},            // no control: a no-break space
        {"\x93\xfa", "\\x93\\xfa"},          // Shift-JIS 日
        {"\xe6\x97", "\\xe6\\x97"},          // UTF-8 cut off
        {"\xc0\xaf", "\\xc0\\xaf"},          // too long a form of '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"}, // a surrogate
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
        {"C:\\x1b", "C:\\x1b"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Printable(text), shown) << shown;
    EXPECT_EQ(Quoted("a\x1b"), "'a\\x1b'");
}

// strerror's text in the message language, whatever locale the C library has (none here).
TEST(SystemErrors, ComeInTheMessageLanguage) {
    {
        const TMessageLanguageScope english("");
        EXPECT_EQ(SystemErrorText(ENOENT), "No such file or directory");
        EXPECT_EQ(SystemErrorText(EISDIR), "Is a directory");
        EXPECT_EQ(SystemErrorText(-5), "Unknown error -5");
    }
    const TMessageLanguageScope japanese("ja");
    if (CLibraryTranslation("Is a directory", "ja").empty())
        GTEST_SKIP() << "the C library has no Japanese catalog here (package libc-l10n)";
    EXPECT_EQ(SystemErrorText(ENOENT), "そのようなファイルやディレクトリはありません");
    EXPECT_EQ(SystemErrorText(EISDIR), "ディレクトリです");
    EXPECT_EQ(SystemErrorText(-5), "不明なエラーです-5");
    EXPECT_EQ(CLibraryTranslation("no text of the C library", "ja"), "");
    EXPECT_EQ(CLibraryTranslation("Is a directory", "xx"), "");
}
