#include "PngEncoder.h"

#include "ColourTable.h"
#include "PieceDeflater.h"

#include "Exceptions.h"
#include "Parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

// These numbers are written into the file as they stand: the colour type in IHDR, the filter at
// the head of each row.
enum TColourType : std::uint8_t { ctRgb = 2, ctPalette = 3, ctRgba = 6 };
enum TFilter : std::uint8_t { ftNone = 0, ftSub = 1, ftUp = 2 };

// A band's pixels, about: large enough that its compressed pieces are few, small enough that
// every core's band stays in its cache and all of them in flight hold little.
constexpr std::size_t kBandBytes = std::size_t{256} << 10;
// Bands done ahead of the one being written, per worker: bounds what waits to be written.
constexpr std::size_t kBandsAheadPerWorker = 1;
// What the workers may hold at once, and what one holds, about: its band, the band's records and
// compressed form, its compressor, its copy of the font and its heap. More workers would add
// memory beyond a photo's own and little speed.
constexpr std::size_t kBytesInFlight = std::size_t{16} << 20;
constexpr std::size_t kBytesAWorker = 8 * kBandBytes;
// A worker for each so many pixels: below, starting a thread (which resolves the font and
// renders its glyphs anew) costs more than it saves.
constexpr std::int64_t kPixelsAThread = std::int64_t{1} << 20;

void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

// One chunk: length, type, data, CRC of type and data.
std::string Chunk(const char (&type)[5], std::string_view data) {
    std::string chunk;
    chunk.reserve(data.size() + 12);
    AppendBigEndian(chunk, static_cast<std::uint32_t>(data.size()));
    chunk.append(type, 4);
    chunk.append(data);
    const auto* typeAndData = reinterpret_cast<const Bytef*>(chunk.data() + 4);
    AppendBigEndian(chunk, static_cast<std::uint32_t>(
                               crc32_z(0, typeAndData, static_cast<z_size_t>(data.size() + 4))));
    return chunk;
}

// One pixel row of an RGB32 image as R, G, B bytes.
void RgbRow(const QRgb* pixels, int width, std::uint8_t* out) {
    for (int x = 0; x < width; ++x) {
        const QRgb p = pixels[x];
        out[0] = static_cast<std::uint8_t>(qRed(p));
        out[1] = static_cast<std::uint8_t>(qGreen(p));
        out[2] = static_cast<std::uint8_t>(qBlue(p));
        out += 3;
    }
}

// Writes the filter byte and the filtered row: Up when its differences are no larger than
// Sub's (the usual least-sum-of-differences heuristic, over these two), else Sub.
void FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t size,
               std::size_t pixelBytes, std::uint8_t* out) {
    std::uint8_t* filtered = out + 1;
    // The first pixel has no left neighbour, so Sub leaves its bytes as they are. The later loops
    // run only when the row is longer than one pixel, and then `lead` equals `pixelBytes`.
    const std::size_t lead = std::min(pixelBytes, size);
    unsigned subSum = 0;
    for (std::size_t i = 0; i < lead; ++i)
        subSum += static_cast<unsigned>(std::abs(static_cast<std::int8_t>(row[i])));
    // Differences wrap modulo 256 and are measured as signed bytes, so 255 counts as -1 and costs
    // 1, not 255.
    for (std::size_t i = lead; i < size; ++i)
        subSum += static_cast<unsigned>(
            std::abs(static_cast<std::int8_t>(static_cast<std::uint8_t>(row[i] - row[i - lead]))));
    if (above) {
        unsigned upSum = 0;
        for (std::size_t i = 0; i < size; ++i)
            upSum += static_cast<unsigned>(
                std::abs(static_cast<std::int8_t>(static_cast<std::uint8_t>(row[i] - above[i]))));
        // For the RGB row 10 20 30, 12 21 30 under 10 20 30, 10 20 30, Sub costs 60 + 3 = 63 and
        // Up costs 3, so Up is taken. A tie also goes to Up.
        if (upSum <= subSum) {
            out[0] = ftUp;
            for (std::size_t i = 0; i < size; ++i)
                filtered[i] = static_cast<std::uint8_t>(row[i] - above[i]);
            return;
        }
    }
    out[0] = ftSub;
    std::memcpy(filtered, row, lead);
    for (std::size_t i = lead; i < size; ++i)
        filtered[i] = static_cast<std::uint8_t>(row[i] - row[i - lead]);
}

// A stretch of the zlib stream's data: its compressed bytes, Adler-32 and length.
struct TCompressed {
    std::string Bytes;
    uLong Adler = 1;
    std::size_t Length = 0;

    void Append(const TCompressed& other) {
        Bytes += other.Bytes;
        Adler = adler32_combine(Adler, other.Adler, static_cast<z_off_t>(other.Length));
        Length += other.Length;
    }
};

class TEncoder {
  public:
    TEncoder(const TPngSource& source, const TPngWriter& write)
        : FSource(source), FWrite(write), FWidth(static_cast<std::size_t>(source.Width())),
          FHeight(source.Height()) {
        const std::size_t rowPixelBytes = FWidth * 4;
        FBandRows = static_cast<int>(std::clamp<std::size_t>(kBandBytes / rowPixelBytes, 1,
                                                             static_cast<std::size_t>(FHeight)));
        FBands = static_cast<std::size_t>((FHeight + FBandRows - 1) / FBandRows);
        const std::int64_t pixels = static_cast<std::int64_t>(FWidth) * FHeight;
        FWorkers = std::min(
            {WorkerCount(), FBands, kBytesInFlight / kBytesAWorker,
             static_cast<std::size_t>(std::max<std::int64_t>(1, pixels / kPixelsAThread))});
    }

    void Encode() {
        std::string palette;
        if (FSource.HasAlpha()) {
            FColourType = ctRgba;
            FPixelBytes = 4;
        } else if (const std::optional<TColourTable> table = Palette()) {
            FColourType = ctPalette;
            FPixelBytes = 1;
            FTable = *table;
            for (const QRgb colour : FTable.Colours()) {
                palette += static_cast<char>(qRed(colour));
                palette += static_cast<char>(qGreen(colour));
                palette += static_cast<char>(qBlue(colour));
            }
        } else {
            FColourType = ctRgb;
            FPixelBytes = 3;
        }
        FRecordBytes = FWidth * FPixelBytes + 1;
        MakeRepeatForms();

        std::string head("\x89PNG\r\n\x1A\n", 8);
        std::string header;
        AppendBigEndian(header, static_cast<std::uint32_t>(FWidth));
        AppendBigEndian(header, static_cast<std::uint32_t>(FHeight));
        header += static_cast<char>(8); // bit depth
        header += static_cast<char>(FColourType);
        header.append(3, '\0'); // deflate, adaptive filtering, no interlace
        head += Chunk("IHDR", header);
        if (!palette.empty()) head += Chunk("PLTE", palette);
        FWrite(head);
        WriteBands();
    }

  private:
    // The picture's colours, when they fit a palette: every band read once, on every core, until
    // there are too many.
    std::optional<TColourTable> Palette() const {
        std::mutex mutex;
        TColourTable::TColourSet all;
        std::atomic<std::size_t> next{0};
        std::atomic<bool> tooMany{false};
        ParallelFor(FWorkers, [&](std::size_t) {
            for (std::size_t band = next++; band < FBands && !tooMany; band = next++) {
                const int top = static_cast<int>(band) * FBandRows;
                const int count = std::min(FBandRows, FHeight - top);
                TColourTable::TColourSet set;
                const bool fits = set.AddRows(FSource.Rows(top, count), 0, count);
                const std::lock_guard lock(mutex);
                if (!fits || !all.AddAll(set)) tooMany = true;
            }
        });
        if (tooMany) return std::nullopt;
        return TColourTable::Of(all);
    }

    // A photo's rows compress as well and quicker looking for runs alone.
    int Strategy() const { return FSource.Photographic() ? Z_RLE : Z_DEFAULT_STRATEGY; }

    // The compressed forms of 1, 2, 4 ... rows that repeat the row above (Up, all zeros), up to
    // a band's rows; made once, so compressed at zlib's best.
    void MakeRepeatForms() {
        std::vector<std::uint8_t> rows;
        TPieceDeflater deflater(Z_BEST_COMPRESSION);
        for (std::size_t count = 1; count <= static_cast<std::size_t>(FBandRows); count *= 2) {
            rows.assign(count * FRecordBytes, 0);
            for (std::size_t i = 0; i < count; ++i)
                rows[i * FRecordBytes] = ftUp;
            TCompressed form;
            deflater.Compress(rows.data(), rows.size(), form.Bytes);
            form.Adler = adler32_z(1, rows.data(), rows.size());
            form.Length = rows.size();
            FRepeatForms.push_back(std::move(form));
        }
    }

    // The record (filter byte and filtered row) of a row not equal to the one above.
    void Record(const QImage& rows, int line, std::vector<std::uint8_t>& converted,
                std::vector<std::uint8_t>& above, bool hasAbove, std::uint8_t* out) const {
        const std::uint8_t* pixels = rows.constScanLine(line);
        const std::size_t rowBytes = FRecordBytes - 1;
        switch (FColourType) {
        case ctPalette: {
            *out++ = ftNone;
            const auto* colours = reinterpret_cast<const QRgb*>(pixels);
            std::uint32_t previous = colours[0];
            std::uint8_t index = FTable.Index(previous);
            for (std::size_t x = 0; x < FWidth; ++x) {
                if (colours[x] != previous) {
                    previous = colours[x];
                    index = FTable.Index(previous);
                }
                out[x] = index;
            }
            return;
        }
        case ctRgb:
            RgbRow(reinterpret_cast<const QRgb*>(pixels), static_cast<int>(FWidth),
                   converted.data());
            break;
        default:
            std::memcpy(converted.data(), pixels, rowBytes);
            break;
        }
        FilterRow(converted.data(), hasAbove ? above.data() : nullptr, rowBytes, FPixelBytes, out);
        std::swap(converted, above);
    }

    // Converts a row to the file's pixels, for the row below it to be filtered against.
    void Convert(const QImage& rows, int line, std::vector<std::uint8_t>& out) const {
        if (FColourType == ctRgb)
            RgbRow(reinterpret_cast<const QRgb*>(rows.constScanLine(line)),
                   static_cast<int>(FWidth), out.data());
        else if (FColourType == ctRgba)
            std::memcpy(out.data(), rows.constScanLine(line), FRecordBytes - 1);
    }

    // `count` rows that repeat the one above, from the forms made once.
    void AppendRepeats(std::size_t count, TCompressed& out) const {
        for (std::size_t k = FRepeatForms.size(); k-- > 0;) {
            const std::size_t rows = std::size_t{1} << k;
            while (count >= rows) {
                out.Append(FRepeatForms[k]);
                count -= rows;
            }
        }
    }

    TCompressed Band(std::size_t band, TPieceDeflater& deflater) const {
        const int top = static_cast<int>(band) * FBandRows;
        const int count = std::min(FBandRows, FHeight - top);
        // With the row above the band, which the first row is compared and filtered against.
        const int lead = top > 0 ? 1 : 0;
        const QImage rows = FSource.Rows(top - lead, count + lead);
        const std::size_t rowBytes = FRecordBytes - 1;
        const std::size_t sourceBytes = FWidth * 4; // RGB32 and RGBA8888 alike
        std::vector<std::uint8_t> converted(rowBytes);
        std::vector<std::uint8_t> above(rowBytes);
        if (lead) Convert(rows, 0, above);
        std::vector<std::uint8_t> records(static_cast<std::size_t>(count) * FRecordBytes);
        TCompressed out;
        std::size_t pending = 0; // records waiting to be compressed
        std::size_t repeats = 0;
        const auto flushRecords = [&] {
            if (pending == 0) return;
            TCompressed piece;
            deflater.Compress(records.data(), pending * FRecordBytes, piece.Bytes);
            piece.Adler = adler32_z(1, records.data(), pending * FRecordBytes);
            piece.Length = pending * FRecordBytes;
            out.Append(piece);
            pending = 0;
        };
        for (int i = 0; i < count; ++i) {
            const int line = lead + i;
            const bool hasAbove = line > 0;
            if (hasAbove && std::memcmp(rows.constScanLine(line), rows.constScanLine(line - 1),
                                        sourceBytes) == 0) {
                flushRecords();
                ++repeats;
                continue;
            }
            AppendRepeats(repeats, out);
            repeats = 0;
            Record(rows, line, converted, above, hasAbove, records.data() + pending * FRecordBytes);
            ++pending;
        }
        flushRecords();
        AppendRepeats(repeats, out);
        return out;
    }

    // The bands compressed on the workers and written in order as they are done, a few ahead.
    void WriteBands() {
        std::mutex mutex;
        std::map<std::size_t, TCompressed> done;
        std::size_t next = 0;
        std::size_t written = 0;
        bool failed = false;
        const std::size_t ahead = FWorkers * kBandsAheadPerWorker;
        uLong adler = 1;
        const auto writeBand = [&](std::size_t band, const TCompressed& data) {
            std::string bytes;
            if (band == 0) bytes = std::string("\x78\x01", 2); // deflate, 32 KiB window, fastest
            bytes += data.Bytes;
            adler = adler32_combine(adler, data.Adler, static_cast<z_off_t>(data.Length));
            if (band + 1 == FBands) {
                bytes += kFinalDeflateBlock;
                AppendBigEndian(bytes, static_cast<std::uint32_t>(adler));
            }
            FWrite(Chunk("IDAT", bytes));
        };
        if (FWorkers == 1) {
            TPieceDeflater deflater(TPieceDeflater::kFastest, Strategy());
            for (std::size_t band = 0; band < FBands; ++band)
                writeBand(band, Band(band, deflater));
        } else {
            // The writer waits for its next band, a worker only when it is too far ahead.
            std::condition_variable bandDone;
            std::condition_variable bandWritten;
            std::size_t waiting = 0; // workers waiting for room
            ParallelFor(FWorkers + 1, [&](std::size_t part) {
                try {
                    if (part == FWorkers) {
                        for (std::size_t band = 0; band < FBands; ++band) {
                            std::unique_lock lock(mutex);
                            bandDone.wait(lock, [&] { return failed || done.count(band) != 0; });
                            if (failed) return;
                            const TCompressed data = std::move(done[band]);
                            done.erase(band);
                            ++written;
                            if (waiting > 0) bandWritten.notify_all();
                            lock.unlock();
                            writeBand(band, data);
                        }
                        return;
                    }
                    TPieceDeflater deflater(TPieceDeflater::kFastest, Strategy());
                    for (;;) {
                        std::unique_lock lock(mutex);
                        if (!failed && next >= written + ahead) {
                            ++waiting;
                            bandWritten.wait(lock,
                                             [&] { return failed || next < written + ahead; });
                            --waiting;
                        }
                        if (failed || next >= FBands) return;
                        const std::size_t band = next++;
                        lock.unlock();
                        TCompressed data = Band(band, deflater);
                        lock.lock();
                        done.emplace(band, std::move(data));
                        if (band == written) bandDone.notify_one();
                    }
                } catch (...) {
                    const std::lock_guard lock(mutex);
                    failed = true;
                    bandDone.notify_all();
                    bandWritten.notify_all();
                    throw;
                }
            });
        }
        FWrite(Chunk("IEND", {}));
    }

    const TPngSource& FSource;
    const TPngWriter& FWrite;
    const std::size_t FWidth;
    const int FHeight;
    int FBandRows = 1;
    std::size_t FBands = 1;
    std::size_t FWorkers = 1;
    TColourType FColourType = ctRgb;
    std::size_t FPixelBytes = 3;
    std::size_t FRecordBytes = 0;
    TColourTable FTable;
    std::vector<TCompressed> FRepeatForms;
};

// An image held whole, its bands views of its rows.
class TImageSource : public TPngSource {
  public:
    explicit TImageSource(QImage image) : FImage(std::move(image)) {}
    int Width() const override { return FImage.width(); }
    int Height() const override { return FImage.height(); }
    bool HasAlpha() const override { return FImage.format() == QImage::Format_RGBA8888; }
    QImage Rows(int top, int count) const override {
        return QImage(FImage.constScanLine(top), FImage.width(), count, FImage.bytesPerLine(),
                      FImage.format());
    }

  private:
    QImage FImage;
};

} // namespace

void EncodePng(const TPngSource& source, const TPngWriter& write) {
    if (source.Width() <= 0 || source.Height() <= 0)
        throw Exception("an empty picture cannot be written as PNG");
    TEncoder(source, write).Encode();
}

QByteArray EncodePng(const QImage& image) {
    if (image.isNull()) throw Exception("an empty picture cannot be written as PNG");
    const TImageSource source(image.hasAlphaChannel()
                                  ? image.convertToFormat(QImage::Format_RGBA8888)
                                  : image.convertToFormat(QImage::Format_RGB32));
    QByteArray png;
    EncodePng(source, [&png](std::string_view bytes) {
        png.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
    });
    return png;
}
