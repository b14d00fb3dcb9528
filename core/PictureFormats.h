// The picture files the calendar can be drawn over, by the extension of their names (in any
// case): the readers are registered for these, the command line takes a file of one of them
// given alone as the picture, and the PDF embeds a JPEG's own bytes.
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

enum class TPictureKind { Bitmap, Jpeg, Gif, Metafile, Icon };

struct TPictureFormat {
    std::string_view Extension; // lower case, without the dot
    std::string_view Description;
    TPictureKind Kind;
};

inline constexpr std::array<TPictureFormat, 7> kPictureFormats = {{
    {"bmp", "Bitmap", TPictureKind::Bitmap},
    {"jpg", "JPEG", TPictureKind::Jpeg},
    {"jpeg", "JPEG", TPictureKind::Jpeg},
    {"gif", "GIF", TPictureKind::Gif},
    {"emf", "Metafile", TPictureKind::Metafile},
    {"wmf", "Metafile", TPictureKind::Metafile},
    {"ico", "Icon", TPictureKind::Icon},
}};

// The format of an extension (without the dot, in any case); null when none reads it.
inline const TPictureFormat* PictureFormatOf(std::string_view extension) {
    const auto same = [extension](const TPictureFormat& format) {
        return extension.size() == format.Extension.size() &&
               std::equal(
                   extension.begin(), extension.end(), format.Extension.begin(),
                   [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    const auto* found = std::find_if(kPictureFormats.begin(), kPictureFormats.end(), same);
    return found == kPictureFormats.end() ? nullptr : &*found;
}
