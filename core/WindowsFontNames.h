// The Windows Japanese font names, in Japanese and in ASCII, and the IPA font each stands for:
// fixed pitch to IPAGothic and IPAMincho, proportional to IPAPGothic and IPAPMincho. Standard
// C++ only, so that the command line can offer the names too.
#pragma once

#include <array>

struct TWindowsFontName {
    const char* Windows; // UTF-8
    const char* Ipa;
};

inline constexpr std::array<TWindowsFontName, 16> kWindowsFontNames = {{
    {"ＭＳ ゴシック", "IPAGothic"},
    {"MS Gothic", "IPAGothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"MS PGothic", "IPAPGothic"},
    {"MS UI Gothic", "IPAPGothic"},
    {"ＭＳ 明朝", "IPAMincho"},
    {"MS Mincho", "IPAMincho"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"MS PMincho", "IPAPMincho"},
    {"メイリオ", "IPAPGothic"},
    {"Meiryo", "IPAPGothic"},
    {"Meiryo UI", "IPAPGothic"},
    {"游ゴシック", "IPAPGothic"},
    {"Yu Gothic", "IPAPGothic"},
    {"游明朝", "IPAPMincho"},
    {"Yu Mincho", "IPAPMincho"},
}};
