// Holds at most one graphic; the image control shows it. Files are read by the reader that
// is registered for their extension.
#pragma once

#include "Bitmap.h"
#include "Graphic.h"
#include "ReadBudget.h"

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// Reads a whole file's bytes into a new graphic, charging `budget` for what it costs, or raises
// (EInvalidGraphic for a damaged file, EOutOfResources for one that declares too large a picture
// or needs too much memory, EAbort when the budget is cancelled). Readers run on any thread.
using TGraphicReader =
    std::function<std::unique_ptr<TGraphic>(QByteArrayView data, TReadBudget& budget)>;

struct TFileFormat {
    QString Extension; // lower case, without the dot
    QString Description;
    TGraphicReader Reader;
};

// Whether the first bytes of a file (TPicture::kHeadBytes, or all of a shorter file) can begin
// a file of a format.
using THeadCheck = std::function<bool(QByteArrayView head)>;

class TPicture {
  public:
    TGraphic* Graphic() const { return FGraphic.get(); }
    // The graphic as a bitmap, or nothing when it holds none or another kind.
    TBitmap* AsBitmap() const { return dynamic_cast<TBitmap*>(FGraphic.get()); }
    // The bitmap; a picture that holds another kind, or nothing, is given an empty bitmap first.
    TBitmap& Bitmap();

    void SetGraphic(std::unique_ptr<TGraphic> graphic);
    // Holds its own copy of the bitmap's pixels.
    void Assign(const TBitmap& bitmap);
    void Clear() { SetGraphic(nullptr); }

    // Chooses the reader by the extension of the file name (after its last dot, compared
    // without regard to case), reads the file into a new graphic and only then replaces the
    // current one. Raises EInvalidGraphic "拡張子 .%s の画像形式は処理できません" for an
    // extension no reader claims, EFOpenError "ファイル %s は開けません" for a file that cannot
    // be read, and whatever the reader raises; on any error the current graphic stays.
    // `request` asks for less than the whole picture (its size, a smaller decoding).
    void LoadFromFile(const QString& fileName, const TReadRequest& request = {});

    // LoadFromFile in two steps, for a reading on another thread: the reader for the file's
    // extension (raises for an extension no reader claims), then the reading under `budget`,
    // which touches no picture and no registry.
    static TGraphicReader ReaderFor(const QString& fileName);
    static std::unique_ptr<TGraphic> ReadGraphic(const TGraphicReader& reader,
                                                 const QString& fileName, TReadBudget& budget);

    // A quick look at a file before it is read: raises as LoadFromFile does for an extension no
    // reader claims and for a file that cannot be opened or is too large, and as the reader
    // does when the file's first bytes are not of its format's kind (the reader then reads them
    // alone).
    static void CheckFileHead(const QString& fileName);
    static constexpr qsizetype kHeadBytes = 4096;

    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }

    // The registry of readers, shared by every picture. Registering an extension again
    // replaces its reader. Done at program start, on the GUI thread.
    static void RegisterFileFormat(const TFileFormat& format);
    static void UnregisterFileFormat(const QString& extension);
    // The head check of a registered format (CheckFileHead); registering the format again, or
    // none, drops it.
    static void RegisterFileHead(const QString& extension, THeadCheck check);
    static const std::vector<TFileFormat>& FileFormats();
    // The extension as LoadFromFile takes it: after the last dot of the file name, as written.
    static QString FileExtension(const QString& fileName);

    // Called when the graphic is replaced or redrawn.
    std::function<void()> OnChange;

  private:
    void Changed() {
        if (OnChange) OnChange();
    }
    std::unique_ptr<TGraphic> FGraphic;
};
