#include "WindowStart.h"

#include "ApplyCommandLine.h"
#include "CommandLineRequests.h"
#include "Frame.h"
#include "RunExports.h"
#include "RunWarnings.h"
#include "Screenshot.h"

#include "DaysFile.h"
#include "HolidayOptions.h"
#include "Picture.h"
#include "RunTimes.h"

#include <QApplication>
#include <exception>
#include <string>

int RunWindow(const TCommandLine& commandLine, std::ostream& err) {
    for (const std::string& warning : FontWarnings(commandLine.Font))
        ReportError(err, warning);

    // Only a look at the picture here; the window reads it, with its progress and Cancel.
    QString picture;
    if (commandLine.Underlay) {
        picture = FileName(*commandLine.Underlay);
        try {
            TPicture::CheckFileHead(picture);
        } catch (const std::exception& e) {
            ReportError(err, std::string("--underlay: ") + e.what());
            return kExitUsage;
        }
    }
    TDaySettings days;
    try {
        days = LoadDaySettings(commandLine.Holidays);
    } catch (const EDaysFileError& e) {
        ReportError(err, e.what());
        return kExitUsage;
    }
    // The layout as the first Calculate will lay it out, text only: a refusal of its size comes
    // here, before the window, instead of in an error box over a window with nothing drawn.
    {
        TCalendarX probe;
        probe.SetDrawsPictures(false);
        try {
            ApplyCommandLine(probe, commandLine);
        } catch (const std::exception& e) {
            ReportError(err, e.what());
            return kExitUsage;
        }
    }

    QGuiApplication::setDesktopFileName(QStringLiteral("calendarx"));
    TFrameForm FrameForm(commandLine);
    FrameForm.CalendarX1->SetDaySettings(std::move(days));
    if (!picture.isEmpty()) FrameForm.SetStartPicture(picture);
    // For tests and the documentation: a picture of the window as it first appears.
    if (const QString shot = qEnvironmentVariable("CALENDARX_SCREENSHOT"); !shot.isEmpty())
        SaveScreenshotAndQuit(FrameForm, shot);
    FrameForm.show();
    TRunTimes& times = TRunTimes::Process();
    times.Mark("window and its first Calculate");
    if (commandLine.Verbose) err << times.Report() << std::flush;
    return QApplication::exec();
}
