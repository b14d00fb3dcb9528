// FrameForm, the program's one window: the calendar's settings in a panel of edits and check
// boxes, the sheet text in a text box on the left and the calendar picture on the right, and the
// commands Calculate, Font and Open; above them a menu bar with every command.
#pragma once

#include "CommandLine.h"
#include "DesignMenu.h"
#include "FileDialogs.h"
#include "FontDialog.h"
#include "UnderlayFit.h"
#include "ui_Frame.h"

#include "Bitmap.h"
#include "Picture.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QKeySequence;
class QLabel;
class QMenu;
class QPrintPreviewDialog;
class QPrinter;
class TDesignDocument;
class TDesignMenu;
class THolidayMenu;
class TStyleMenu;

class TFrameForm : public QMainWindow, public Ui::FrameForm {
    Q_OBJECT

  public:
    // The window with its stored controls; the edits and boxes hold the given settings (the
    // window's initial ones by default), the text box the given font; the look is the given
    // one when the settings give one, else the one remembered.
    explicit TFrameForm(const TCommandLine& settings = DefaultCommandLine(),
                        QWidget* parent = nullptr);
    ~TFrameForm() override;

    // Event handlers. None catches: Qt runs them through RunEventHandler, so an error ends the
    // handler and is shown in the error box.
    void FormShow(QObject* Sender);
    void FormCloseQuery(QObject* Sender, bool& CanClose);
    void Button1Click(QObject* Sender); // Calculate
    void Button2Click(QObject* Sender); // the Font command
    void Button3Click(QObject* Sender); // the Open command
    void CheckBox1Click(QObject* Sender);
    void CheckBox2Click(QObject* Sender);
    void CheckBox3Click(QObject* Sender);
    void CheckBox4Click(QObject* Sender);

    // Beyond the stored window: the picture as PNG, on the clipboard, and the sheet text.
    void SavePictureClick(QObject* Sender);
    void CopyPictureClick(QObject* Sender);
    // In the encoding of the dialog's filter chosen (the menu's command), or in this one (the
    // text box's menu, which chooses the filter for it).
    void SaveTextClick(QObject* Sender);
    void SaveTextClick(QObject* Sender, TTextEncoding encoding);
    // The calendar on paper, through the same drawing as --pdf: Qt's print dialog (which can
    // also print to a PDF file), and a PDF file of the default paper (A4, 10 mm margins).
    // With a design chosen (View > Design), its pages instead, as --design draws them.
    void PrintClick(QObject* Sender);
    // What Print prints, page by page in Qt's print preview.
    void PrintPreviewClick(QObject* Sender);
    void ExportPdfClick(QObject* Sender);
    void ExportSvgClick(QObject* Sender);
    void QuitClick(QObject* Sender);
    void AboutClick(QObject* Sender);

    TFontDialog FontDialog1;
    TOpenDialog OpenDialog1;
    TSaveDialog PictureSaveDialog;
    TSaveDialog TextSaveDialog;
    TSaveDialog PdfSaveDialog;
    TSaveDialog SvgSaveDialog;
    // Replaces Qt's print dialog (for tests): sets the printer up as a user would, and answers
    // whether to print.
    std::function<bool(QPrinter& printer)> PrintChooser;
    // Replaces showing the print preview (for tests), which it is given set up.
    std::function<void(QPrintPreviewDialog& preview)> PreviewShower;

    // A picture file opened as the Open command opens a file once the window first shows (the
    // command line's), and the calendar drawn over it.
    void SetStartPicture(const QString& fileName);
    // Whether that picture is still to be opened, or being read.
    bool StartPicturePending() const { return FStartPicturePending; }

    // The View menu, which the window's display choices join.
    QMenu* ViewMenu() const { return FViewMenu; }

    // How an opened picture meets the sheet (the View menu's choice). A change recalculates when
    // the calendar is drawn over an opened picture, starting from the picture as opened.
    TUnderlayFit UnderlayFit() const { return FUnderlayFit; }
    void SetUnderlayFit(TUnderlayFit fit);

    // The holiday entries of the text box's context menu.
    THolidayMenu& HolidayMenu() const { return *FHolidayMenu; }
    // The look of the calendar (View > Style).
    TStyleMenu& StyleMenu() const { return *FStyleMenu; }
    // The designed calendar printed (View > Design).
    TDesignMenu& DesignMenu() const { return *FDesignMenu; }

    // Exists from the first showing until the window closes.
    const TBitmap* BackBitmap() const { return FBackBitmap.get(); }

  signals:
    // A Calculate has drawn the calendar and shown its text.
    void Calculated();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A picture file dragged onto the window, the text box included, opens as the Open command
    // opens the file chosen in its dialog.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Calculate();
    // The design as the window would print it, laid out from the calendar as last calculated;
    // null for the grid calendar. Raises an exception where it cannot be laid out.
    std::unique_ptr<TDesignDocument> DesignOf(const TWindowDesign& design) const;
    // The printer set up for the design, or for the grid calendar where there is none; and
    // what it prints.
    void SetUpPrinter(QPrinter& printer, const TDesignDocument* design) const;
    void PrintOn(QPrinter& printer, const TDesignDocument* design) const;
    // The Open command's steps after its dialog: CalendarOnly unticked (which calculates when it
    // was ticked), the file loaded into the calendar's picture, converted, and shown.
    // Answers whether the file was read (not cancelled).
    bool OpenFile(const QString& fileName);
    void UntickCalendarOnly();
    void PictureToBitmap();
    // The picture the calendar is drawn over, for printing: the one opened, or as fitted to the
    // sheet by the last Calculate (none on a white sheet).
    QImage Underlay() const;
    // The picture for print: a fitted photo from its own pixels, placed as the fit places it.
    TPrintUnderlay PrintedUnderlay() const;
    // Whether a picture has been opened.
    bool HasOpenedPicture() const;
    // The opened picture as a fit starts from: upright by its EXIF orientation.
    QImage UprightPicture();
    // Gives the calendar a copy of FBackBitmap, just opened.
    void ShowBackBitmap();
    // Says in the status bar when the picture cuts months off; hides it otherwise.
    void ShowCoverage();
    // Shows the status bar while it has something to say.
    void ShowStatusBar();
    // Says for good that the window's choices cannot be stored.
    void ShowSettingsNote();
    void CreateFitActions();
    void FillSettings(const TCommandLine& settings);
    void ConnectHandlers();
    void CreateActions(const TCommandLine& settings);
    void CreateMenus();
    // A command of the window, named for tests and settings; the shortcut works in the whole
    // window.
    QAction* AddAction(const char* name, const QString& text,
                       const QKeySequence& shortcut = QKeySequence());
    void ShowPictureMenu(const QPoint& position);
    void ShowTextMenu(const QPoint& position);
    // Connects a signal to a handler run through the application's error handling.
    template <typename Sender, typename Signal>
    void Handle(Sender* sender, Signal signal, void (TFrameForm::*handler)(QObject*));

    // The edit or check box of each property the window feeds.
    std::array<QWidget*, cpPropertyCount> FSettingControls{};
    std::unique_ptr<TBitmap> FBackBitmap;
    QString FStartPicture;
    bool FStartPicturePending = false;
    TUnderlayFit FUnderlayFit = TUnderlayFit::None;
    QImage FFittedUnderlay; // of the last Calculate
    TUnderlayFitter FFitter;
    // The opened picture's EXIF orientation, and the picture turned upright by it (made when a
    // fit first needs it).
    int FOrientation = 1;
    QImage FUprightPicture;
    bool FShown = false;
    QAction* FOpenAction = nullptr;
    QAction* FSavePictureAction = nullptr;
    QAction* FSaveTextAction = nullptr;
    QAction* FCopyPictureAction = nullptr;
    QAction* FSaveTextUtf8Action = nullptr;
    QAction* FSaveTextCp932Action = nullptr;
    QAction* FPrintAction = nullptr;
    QAction* FPrintPreviewAction = nullptr;
    QAction* FExportPdfAction = nullptr;
    QAction* FExportSvgAction = nullptr;
    std::array<QAction*, 3> FFitActions{}; // indexed by TUnderlayFit
    QActionGroup* FFitGroup = nullptr;
    QAction* FQuitAction = nullptr;
    QAction* FAboutAction = nullptr;
    QAction* FAboutQtAction = nullptr;
    QAction* FCalculateAction = nullptr;
    QAction* FFontAction = nullptr;
    QMenu* FViewMenu = nullptr;
    QLabel* FSettingsNote = nullptr;

    THolidayMenu* FHolidayMenu = nullptr;
    TStyleMenu* FStyleMenu = nullptr;
    TDesignMenu* FDesignMenu = nullptr;
};
