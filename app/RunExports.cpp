/*
 * Carries out a run without a window: it loads the font, applies the command line to the calendar,
 * encodes each requested export in memory and hands the whole list to WriteOutputs. A
 * std::exception from these stages becomes one line on `err` and the failure status.
 */
#include "RunExports.h"

#include "ApplyCommandLine.h"
#include "Export.h"
#include "OutputFiles.h"
#include "PdfExport.h"
#include "RunTimes.h"

#include <exception>
#include <string>
#include <vector>

void ReportError(std::ostream& err, std::string_view message) {
    // Line breaks inside the message become spaces: "a\nb" is reported as "calendarx: a b".
    std::string line(message);
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    err << "calendarx: " << line << '\n' << std::flush;
}

int RunExports(const TCommandLine& commandLine, TCalendarX& calendar, std::ostream& out,
               std::ostream& err) {
    try {
        TRunTimes& times = TRunTimes::Process();
        // The result is not used; the call is made here so that the font's start-up is timed apart
        // from the layout.
        commandLine.Font.Metrics();
        times.Mark("font start-up (fontconfig, font files)");
        const TCalculation calculation = ApplyCommandLine(calendar, commandLine);
        times.Mark("layout and drawing");
        // Encoding ends for every output before the first is written, so an encoder that throws
        // leaves no output half done.
        std::vector<TOutput> outputs;
        if (commandLine.TextFile)
            outputs.push_back(
                {*commandLine.TextFile, commandLine.TextEncoding == TTextEncoding::Cp932
                                            ? SheetTextCp932(calculation.SheetLines)
                                            : SheetTextUtf8(calculation.SheetLines)});
        if (commandLine.PngFile) outputs.push_back({*commandLine.PngFile, PictureAsPng(calendar)});
        if (commandLine.Info) outputs.push_back({QStringLiteral("-"), InfoJson(calendar)});
        if (commandLine.Print.PdfFile)
            outputs.push_back(
                {*commandLine.Print.PdfFile,
                 PdfFromCalendar(calendar, commandLine.Font, commandLine.Print.Settings)});
        times.Mark("encoding (text, PNG, PDF)");
        WriteOutputs(outputs, out);
        times.Mark("writing");
    } catch (const std::exception& e) {
        ReportError(err, e.what());
        return kExitFailure;
    }
    return kExitOk;
}
