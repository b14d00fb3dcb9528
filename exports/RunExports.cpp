#include "RunExports.h"

#include "AlmanacListing.h"
#include "ApplyCommandLine.h"
#include "CommandLineRequests.h"
#include "Export.h"
#include "FontInUse.h"
#include "HolidayListing.h"
#include "HolidayOptions.h"
#include "Messages.h"
#include "OutputFiles.h"
#include "OutputTarget.h"
#include "PdfExport.h"
#include "QtFiles.h"
#include "RunDesign.h"
#include "RunTimes.h"
#include "RunWarnings.h"
#include "SheetTextExport.h"
#include "SvgExport.h"
#include "Underlay.h"

#include "DaysFile.h"
#include "PictureFormats.h"

#include <QFile>
#include <exception>
#include <string>
#include <vector>

namespace {

std::string Spelled(const std::pair<std::string, std::string>& output) {
    if (output.first == "--info" || output.first == "--list-holidays" ||
        output.first == "--list-almanac")
        return output.first;
    if (output.second == "-") return output.first + " -";
    return output.first + " " + Quoted(output.second);
}

bool IsJpegFile(const QString& path) {
    const TPictureFormat* format = PictureFormatOf(TPicture::FileExtension(path).toStdString());
    return format && format->Kind == TPictureKind::Jpeg;
}

// The underlay's file when it is a JPEG, for the PDF to embed as it is.
QByteArray JpegFile(const TCommandLine& commandLine) {
    if (!commandLine.Underlay) return {};
    const QString path = FileName(*commandLine.Underlay);
    if (!IsJpegFile(path)) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

} // namespace

void CheckDistinctOutputs(const TCommandLine& commandLine) {
    const auto outputs = OutputOptions(commandLine);
    std::vector<TTargetIdentity> identities;
    identities.reserve(outputs.size());
    for (const auto& output : outputs)
        identities.push_back(ClassifyTarget(NativeFileName(FileName(output.second))).Identity);
    for (std::size_t i = 0; i < outputs.size(); ++i)
        for (std::size_t j = i + 1; j < outputs.size(); ++j)
            if (identities[i] == identities[j] && identities[i] != TTargetIdentity{})
                throw ECommandLineError(Message(
                    QT_TRANSLATE_NOOP("CommandLine",
                                      "%1 and %2 write to the same file; give each its own"),
                    {Spelled(outputs[i]), Spelled(outputs[j])}));
}

int RunExports(const TCommandLine& commandLine, TCalendarX& calendar, TByteSink& out,
               std::ostream& err) {
    try {
        CheckDistinctOutputs(commandLine);
    } catch (const ECommandLineError& e) {
        ReportError(err, e.what());
        return kExitUsage;
    }
    TRunTimes& times = TRunTimes::Process();
    TBitmap back; // the picture under the calendar, as opened
    int orientation = 1;
    // The picture is read only as far as the run needs it: its size when no picture is shown,
    // and a JPEG at the scale of the sheet when it is fitted to it (after the layout, below).
    const bool showsPicture =
        commandLine.PngFile || commandLine.Print.PdfFile || commandLine.Print.SvgFile;
    const bool bySize =
        commandLine.Underlay && (!showsPicture || (commandLine.UnderlayFit != TUnderlayFit::None &&
                                                   IsJpegFile(FileName(*commandLine.Underlay))));
    QSize stored; // the size of a picture read for it, which the calendar does not hold
    if (commandLine.Underlay) {
        // A picture that cannot be used is the command line's fault: nothing is drawn or written.
        try {
            const QString path = FileName(*commandLine.Underlay);
            if (bySize) {
                const TUnderlaySize size = ReadUnderlaySize(path);
                stored = size.Stored;
                orientation = size.Orientation;
            } else {
                orientation = OpenUnderlay(calendar, back, path);
            }
        } catch (const std::exception& e) {
            ReportError(err, std::string("--underlay: ") + e.what());
            return kExitUsage;
        }
        times.Mark("picture reading (--underlay)");
    }
    std::string underlayError;
    TUnderlayReader underlayFor;
    if (bySize && commandLine.UnderlayFit != TUnderlayFit::None) {
        underlayFor = [&](QSize sheet) {
            try {
                QImage picture = UnderlayForSheet(FileName(*commandLine.Underlay), stored,
                                                  orientation, sheet, commandLine.UnderlayFit);
                times.Mark("picture reading (--underlay) at the sheet's scale");
                return picture;
            } catch (const std::exception& e) {
                underlayError = e.what();
                return QImage();
            }
        };
    }
    // Days files that cannot be used are the command line's fault too.
    try {
        calendar.SetDaySettings(LoadDaySettings(commandLine.Holidays));
    } catch (const EDaysFileError& e) {
        ReportError(err, e.what());
        return kExitUsage;
    }
    try {
        const TFont font = RequestedFont(commandLine.Font);
        font.Metrics();
        times.Mark("font start-up (fontconfig, font files)");
        // Only the PNG is the screen picture; text, figures, PDF and SVG need the layout alone,
        // and so does every export of a design.
        const bool designed = commandLine.Design.Kind.has_value();
        calendar.SetDrawsPictures(commandLine.PngFile.has_value() && !designed);
        // Fitted to the sheet, a photo stands upright; at its own size it lies as stored.
        const QImage fitted = commandLine.UnderlayFit == TUnderlayFit::None
                                  ? back.Image()
                                  : OrientedPicture(back.Image(), orientation);
        const TCalculation calculation =
            ApplyCommandLine(calendar, commandLine, fitted, underlayFor);
        if (!underlayError.empty()) {
            ReportError(err, "--underlay: " + underlayError);
            return kExitUsage;
        }
        times.Mark("layout and drawing");
        // Every export from here on is made from the layout alone; a picture read only for its
        // size has that size in it.
        TSheetLayout layout = calendar.Layout();
        if (bySize && !underlayFor && !layout.Settings().CalendarOnly)
            layout.Picture = {stored.width(), stored.height()};
        for (const std::string& warning : RunWarnings(commandLine, layout))
            ReportError(err, warning);
        // Each export encoded, and where it goes ("-" for standard output).
        std::vector<std::pair<QString, QByteArray>> encoded;
        if (commandLine.TextFile)
            encoded.emplace_back(
                FileName(*commandLine.TextFile),
                QByteArray::fromStdString(commandLine.TextEncoding == TTextEncoding::Cp932
                                              ? SheetTextCp932(calculation.SheetLines)
                                              : SheetTextUtf8(calculation.SheetLines)));
        if (commandLine.PngFile && !designed)
            encoded.emplace_back(FileName(*commandLine.PngFile),
                                 PictureAsPng(CalendarPicture(calendar)));
        if (commandLine.Info)
            encoded.emplace_back(QStringLiteral("-"),
                                 InfoJson(layout, calendar.DaySettings(), FamilyInUse(font)));
        const QImage underlay = layout.Settings().CalendarOnly   ? QImage()
                                : !calculation.Underlay.isNull() ? calculation.Underlay
                                                                 : back.Image();
        if (designed) {
            try {
                for (auto& design : DesignExports(commandLine, layout, err))
                    encoded.push_back(std::move(design));
            } catch (const ECommandLineError& e) {
                ReportError(err, e.what());
                return kExitUsage;
            }
        }
        if (commandLine.Print.PdfFile && !designed)
            encoded.emplace_back(
                FileName(*commandLine.Print.PdfFile),
                PdfFromCalendar(layout, font, underlay,
                                RequestedPrintSettings(commandLine.Print.Settings),
                                underlay.isNull() ? QByteArray() : JpegFile(commandLine)));
        if (commandLine.Print.SvgFile && !designed)
            encoded.emplace_back(FileName(*commandLine.Print.SvgFile),
                                 SvgFromCalendar(layout, font, underlay));
        if (commandLine.Holidays.List)
            encoded.emplace_back(
                QStringLiteral("-"),
                QByteArray::fromStdString(
                    commandLine.Holidays.Json
                        ? HolidayListJson(ListedMonths(commandLine, layout.Plan),
                                          MonthDaysOf(layout))
                        : HolidayListText(ListedMonths(commandLine, layout.Plan),
                                          MonthDaysOf(layout), commandLine.TextEncoding)));
        if (commandLine.ListAlmanac) {
            const TListedMonths months = ListedMonths(commandLine, layout.Plan);
            encoded.emplace_back(
                QStringLiteral("-"),
                QByteArray::fromStdString(commandLine.Holidays.Json
                                              ? AlmanacListJson(months)
                                              : AlmanacListText(months, commandLine.TextEncoding)));
        }
        std::vector<TOutput> outputs;
        outputs.reserve(encoded.size());
        for (const auto& [path, data] : encoded)
            outputs.push_back({NativeFileName(path), ByteView(data)});
        times.Mark("encoding (text, PNG, PDF, SVG)");
        WriteOutputs(outputs, out);
        times.Mark("writing");
    } catch (const std::exception& e) {
        ReportError(err, e.what());
        return kExitFailure;
    }
    return kExitOk;
}
