/*
 * Keeps a regular and a bold face for each of three roles, all built at one reference size, and
 * answers measurements by scaling with size / kReferenceSize. The constructor fills the faces in
 * the order FaceIndex later looks them up by. Width also stores each new text's advance in its
 * face, so measuring changes the object and must not run on two threads at once.
 */
#include "DesignFonts.h"

#include <QRawFont>
#include <QSet>

namespace {

QFont ReferenceFont(const QString& family, bool bold) {
    QFont font(family);
    // A size in pixels, not points, keeps the metrics independent of a device's resolution.
    font.setPixelSize(static_cast<int>(TDesignFonts::kReferenceSize));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

std::size_t FaceIndex(TFontRole role, bool bold) {
    return static_cast<std::size_t>(role) * 2 + (bold ? 1 : 0);
}

} // namespace

TDesignFonts::TDesignFonts(const TDesignFamilies& families) {
    // The order must match the values of TFontRole, because FaceIndex computes role * 2, plus 1
    // for bold: role 1 in bold is slot 3.
    const QString* byRole[] = {&families.Title, &families.Number, &families.Text};
    for (std::size_t role = 0; role < 3; ++role)
        for (const bool bold : {false, true}) {
            TFace& face = FFaces[role * 2 + (bold ? 1 : 0)];
            face.Font = ReferenceFont(*byRole[role], bold);
            face.Metrics = std::make_unique<QFontMetricsF>(face.Font);
        }
}

const TDesignFonts::TFace& TDesignFonts::Face(TFontRole role, bool bold) const {
    return FFaces[FaceIndex(role, bold)];
}

const QFont& TDesignFonts::Font(TFontRole role, bool bold) const { return Face(role, bold).Font; }

double TDesignFonts::Width(std::string_view text, TFontRole role, bool bold, double size) {
    TFace& face = FFaces[FaceIndex(role, bold)];
    // Unhinted, the advance grows with the size: measured once at the reference size.
    auto known = face.Advances.find(text);
    if (known == face.Advances.end()) {
        const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        known =
            face.Advances.emplace(std::string(text), face.Metrics->horizontalAdvance(string)).first;
    }
    // An advance of 250 at the reference size of 100 becomes 10 at size 4.
    return known->second * size / kReferenceSize;
}

double TDesignFonts::LineHeight(TFontRole role, bool bold, double size) {
    const QFontMetricsF& metrics = *Face(role, bold).Metrics;
    return (metrics.ascent() + metrics.descent()) * size / kReferenceSize;
}

double TDesignFonts::Ascent(TFontRole role, bool bold, double size) const {
    return Face(role, bold).Metrics->ascent() * size / kReferenceSize;
}

QString TDesignFonts::MissingCharacters(const std::vector<TDesignPage>& pages) const {
    std::array<QRawFont, 6> raw;
    for (std::size_t i = 0; i < raw.size(); ++i)
        raw[i] = QRawFont::fromFont(FFaces[i].Font);
    QSet<uint> seen;
    QString missing;
    for (const TDesignPage& page : pages)
        for (const TDesignText& text : page.Texts) {
            const QRawFont& font = raw[FaceIndex(text.Role, text.Bold)];
            for (const uint c : QString::fromStdString(text.Text).toUcs4()) {
                // Supported characters stay out of `seen`, since the font of another role may
                // still lack them; a missing one is listed once for all roles together.
                if (c == ' ' || seen.contains(c) || font.supportsCharacter(c)) continue;
                seen.insert(c);
                missing += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
            }
        }
    return missing;
}
