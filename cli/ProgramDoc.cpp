/*
 * Fills one TProgramDoc with the prose of the help and the manual page and returns it by value.
 * Sentences pass through Message while the function runs, so a later change of language does not
 * reach a doc already built. What a user types or looks up as it stands (variable names, sample
 * commands, manual pages) is stored as bare strings. Nothing here is read from the option tables,
 * so defaults and behaviour told in the texts have to be kept in step with the code by hand.
 */
#include "ProgramDoc.h"

#include "Messages.h"

TProgramDoc ProgramDoc() {
    TProgramDoc doc;
    doc.Summary = Message(QT_TRANSLATE_NOOP(
        "CommandLine", "lay out calendars of many months in the Japanese manner"));
    doc.Synopsis =
        Message(QT_TRANSLATE_NOOP("CommandLine", "[OPTION]... [[MONTH] YEAR] [PICTURE]"));
    // The pieces form one literal and so one paragraph and one message. Every piece but the last
    // ends in a blank, without which words such as "or" and "--list-holidays" would run together.
    doc.Description = {
        Message(QT_TRANSLATE_NOOP(
            "CommandLine",
            "Lays out a calendar of many months in the Japanese manner, as text and as a picture "
            "with Sundays and national holidays in red. With --text, --png, --pdf, --svg, --info "
            "or "
            "--list-holidays it writes them and exits, needing no display; otherwise it opens the "
            "window with the "
            "settings given. YEAR, and MONTH before it, give the first month; an export without "
            "them starts in January of this year. A PICTURE file (by its extension, or any file "
            "that exists) is drawn over, as with --underlay.")),
    };
    doc.Usage = {Message(QT_TRANSLATE_NOOP(
        "CommandLine", "A value can also be attached (--count=24), and must be when it begins "
                       "with --. -- ends the options."))};
    // The numbers repeat kExitOk, kExitFailure and kExitUsage of ProgramOutput.h, so a changed
    // code has to be changed in this text too.
    doc.ExitStatus = Message(QT_TRANSLATE_NOOP(
        "CommandLine", "0 done (warnings go to standard error); 1 drawing or writing failed, or "
                       "no display; 2 bad command line."));
    doc.Environment = {
        {"LC_ALL, LC_MESSAGES, LANG, LANGUAGE",
         Message(QT_TRANSLATE_NOOP(
             "CommandLine", "the language of every message, the system's included: Japanese under "
                            "a Japanese locale, English otherwise; LANGUAGE (ja, or a list such "
                            "as ja:en) as gettext reads it, ignored under C or POSIX"))},
        {"DISPLAY, WAYLAND_DISPLAY",
         Message(QT_TRANSLATE_NOOP("CommandLine", "the display of the window"))},
        {"CALENDARX_SCREENSHOT",
         Message(QT_TRANSLATE_NOOP("CommandLine",
                                   "a PNG file: the window is saved there as it first appears, "
                                   "and the program exits"))},
    };
    // The second command fits the default page of 3 by 4 months: 12 in a page, times the 2 columns
    // of pages from --col-c, holds the 24 months from April 2027 to March 2029.
    doc.Examples = {
        {"calendarx --text - 2027",
         Message(QT_TRANSLATE_NOOP("CommandLine", "the twelve months of 2027 as text"))},
        {"calendarx --count 24 --col-c 2 --png sheet.png 4 2027",
         Message(QT_TRANSLATE_NOOP("CommandLine",
                                   "24 months from April 2027 in two pages, as a picture"))},
        {"calendarx --paper A3 --pdf 2027.pdf 2027",
         Message(QT_TRANSLATE_NOOP("CommandLine", "2027 on A3 paper, for printing"))},
        {"calendarx --holidays history --list-holidays 2019",
         Message(QT_TRANSLATE_NOOP("CommandLine",
                                   "the holidays of 2019 as they were, with their names"))},
        {"calendarx --list-almanac --json 2027",
         Message(QT_TRANSLATE_NOOP("CommandLine",
                                   "the 旧暦, 六曜, solar terms, seasonal days and moon phases of "
                                   "every day of 2027, as JSON"))},
        {"calendarx --underlay photo.jpg --lines --png over.png",
         Message(QT_TRANSLATE_NOOP("CommandLine", "the calendar drawn over a photo"))},
    };
    doc.SeeAlso = {"cal(1)", "gcal(1)", "pcal(1)"};
    return doc;
}
