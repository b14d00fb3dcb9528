// FrameForm, the program's one window: the calendar's settings in a panel of edits and check
// boxes, the sheet text in a text box on the left and the calendar picture on the right, and the
// commands Calculate, Font and Open.
#pragma once

#include "CommandLine.h"
#include "FileDialogs.h"
#include "FontDialog.h"
#include "ui_Frame.h"

#include "Bitmap.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QPrinter;
class THolidayMenu;

class TFrameForm : public QWidget, public Ui::FrameForm {
    Q_OBJECT

  public:
    // The window with its stored controls; the edits and boxes hold the given settings (the
    // window's initial ones by default), the text box the given font.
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
    void SaveTextClick(QObject* Sender, TTextEncoding encoding);
    // The calendar on paper, through the same drawing as --pdf: Qt's print dialog (which can
    // also print to a PDF file), and a PDF file of the default paper (A4, 10 mm margins).
    void PrintClick(QObject* Sender);
    void ExportPdfClick(QObject* Sender);

    TFontDialog FontDialog1;
    TOpenDialog OpenDialog1;
    TSaveDialog PictureSaveDialog;
    TSaveDialog TextSaveDialog;
    TSaveDialog PdfSaveDialog;
    // Replaces Qt's print dialog (for tests): sets the printer up as a user would, and answers
    // whether to print.
    std::function<bool(QPrinter& printer)> PrintChooser;

    // The holiday entries of the text box's context menu.
    THolidayMenu& HolidayMenu() const { return *FHolidayMenu; }

    // Exists from the first showing until the window closes.
    const TBitmap* BackBitmap() const { return FBackBitmap.get(); }

  signals:
    // A Calculate has drawn the calendar and shown its text.
    void Calculated();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Calculate();
    void PictureToBitmap();
    // The picture the calendar is drawn over, for printing: the one opened (none on a white
    // sheet).
    QImage Underlay() const;
    void FillSettings(const TCommandLine& settings);
    void ConnectHandlers();
    void CreateActions();
    void ShowPictureMenu(const QPoint& position);
    void ShowTextMenu(const QPoint& position);
    // Connects a signal to a handler run through the application's error handling.
    template <typename Sender, typename Signal>
    void Handle(Sender* sender, Signal signal, void (TFrameForm::*handler)(QObject*));

    // The edit or check box of each property the window feeds.
    std::array<QWidget*, cpPropertyCount> FSettingControls{};
    std::unique_ptr<TBitmap> FBackBitmap;
    bool FShown = false;
    QAction* FSavePictureAction = nullptr;
    QAction* FCopyPictureAction = nullptr;
    QAction* FSaveTextUtf8Action = nullptr;
    QAction* FSaveTextCp932Action = nullptr;
    QAction* FPrintAction = nullptr;
    QAction* FExportPdfAction = nullptr;
    THolidayMenu* FHolidayMenu = nullptr;
};
