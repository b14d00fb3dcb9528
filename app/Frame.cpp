#include "Frame.h"

#include "Calculate.h"
#include "DayToolTip.h"
#include "EventHandler.h"
#include "Export.h"
#include "HolidayMenu.h"
#include "OutputFiles.h"
#include "PdfExport.h"
#include "PictureLoading.h"
#include "Underlay.h"
#include "WindowSettings.h"

#include "Exceptions.h"
#include "IntConv.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QShowEvent>
#include <algorithm>

namespace {

constexpr int kClientWidth = 818;
constexpr int kClientHeight = 517;
constexpr QPoint kDesignedPosition{193, 115};

// "ＭＳ Ｐゴシック", height -12, SHIFTJIS_CHARSET, clWindowText, regular.
TFont WindowFont() { return StoredFont(QStringLiteral("ＭＳ Ｐゴシック"), 12); }

// Widens a control to its size hint, but not over the next control to its right.
void GrowToCaption(QWidget& control) {
    int right = control.x() + control.sizeHint().width();
    for (const QWidget* other : control.parentWidget()->findChildren<QWidget*>()) {
        const bool sameRow = other->y() < control.y() + control.height() &&
                             control.y() < other->y() + other->height();
        if (other != &control && sameRow && other->x() > control.x())
            right = std::min(right, other->x() - 1);
    }
    control.resize(std::max(control.width(), right - control.x()), control.height());
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const TBitmap& PictureBitmap(const TCalendarX& calendar) {
    const TBitmap* bitmap = calendar.Picture().AsBitmap();
    if (!bitmap || bitmap->Image().isNull()) throw Exception("the calendar has no picture");
    return *bitmap;
}

} // namespace

TFrameForm::TFrameForm(const TCommandLine& settings, QWidget* parent) : QWidget(parent) {
    setupUi(this);
    move(kDesignedPosition);
    setWindowIcon(QIcon(QStringLiteral(":/icons/calendarx.svg")));

    const TFont windowFont = WindowFont();
    setFont(windowFont.QtFont());
    TFont panelFont;
    panelFont.Assign(windowFont);
    panelFont.SetStyle(fsBold);
    Panel1->setFont(panelFont.QtFont());
    // Labels size themselves to their captions; a check box whose caption would be cut off
    // (this platform's boxes are wider than the stored sizes allow for) grows to show it.
    for (QLabel* label : Panel1->findChildren<QLabel*>())
        label->adjustSize();
    for (QCheckBox* box : Panel1->findChildren<QCheckBox*>()) {
        box->setStyleSheet(QStringLiteral("QCheckBox { spacing: 3px; }"));
        GrowToCaption(*box);
    }

    FontDialog1.Font.Assign(windowFont);
    OpenDialog1.Filter =
        QStringLiteral("Bitmap|*.bmp|JPEG|*.jpg;*.jpeg|GIF|*.gif|Metafile|*.emf;*.wmf|"
                       "全てのファイル|*.*");
    OpenDialog1.FilterIndex = 2;
    PictureSaveDialog.Title = tr("画像を PNG で保存");
    PictureSaveDialog.Filter = QStringLiteral("PNG|*.png");
    PictureSaveDialog.DefaultExt = QStringLiteral("png");
    PictureSaveDialog.FileName = QStringLiteral("calendar.png");
    TextSaveDialog.Filter = QStringLiteral("テキスト|*.txt|全てのファイル|*.*");
    TextSaveDialog.DefaultExt = QStringLiteral("txt");
    TextSaveDialog.FileName = QStringLiteral("calendar.txt");
    PdfSaveDialog.Title = tr("PDF に書き出す");
    PdfSaveDialog.Filter = QStringLiteral("PDF|*.pdf");
    PdfSaveDialog.DefaultExt = QStringLiteral("pdf");
    PdfSaveDialog.FileName = QStringLiteral("calendar.pdf");

    FillSettings(settings);
    CreateActions();
    ConnectHandlers();
}

TFrameForm::~TFrameForm() = default;

void TFrameForm::FillSettings(const TCommandLine& settings) {
    for (const TWindowSetting& setting : WindowSettings) {
        QWidget* control = Panel1->findChild<QWidget*>(ToQString(setting.Control));
        if (!control) throw Exception("the window has no control " + std::string(setting.Control));
        FSettingControls[setting.Property] = control;
        const std::int32_t value = settings.Settings[setting.Property];
        if (auto* box = qobject_cast<QCheckBox*>(control))
            box->setChecked(value != 0);
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setText(QString::number(value));
    }
    Memo1->SetFont(settings.Font);
    // StartPoint is assigned before RowB and ColB: the grid asked for is put in force first, so
    // that the first Calculate keeps a StartPoint the command line accepted for it.
    CalendarX1->SetRowB(settings.Settings[cpRowB]);
    CalendarX1->SetColB(settings.Settings[cpColB]);
}

template <typename Sender, typename Signal>
void TFrameForm::Handle(Sender* sender, Signal signal, void (TFrameForm::*handler)(QObject*)) {
    connect(sender, signal, this,
            [this, sender, handler] { RunEventHandler([&] { (this->*handler)(sender); }); });
}

void TFrameForm::ConnectHandlers() {
    Handle(Button1, &QPushButton::clicked, &TFrameForm::Button1Click);
    Handle(Button2, &QPushButton::clicked, &TFrameForm::Button2Click);
    Handle(Button3, &QPushButton::clicked, &TFrameForm::Button3Click);
    // Fired by every change of the ticked state, also when code sets it.
    Handle(CheckBox1, &QCheckBox::toggled, &TFrameForm::CheckBox1Click);
    Handle(CheckBox2, &QCheckBox::toggled, &TFrameForm::CheckBox2Click);
    Handle(CheckBox3, &QCheckBox::toggled, &TFrameForm::CheckBox3Click);
    Handle(CheckBox4, &QCheckBox::toggled, &TFrameForm::CheckBox4Click);
    // Enter in an edit calculates; no button is a default button.
    for (QLineEdit* edit : Panel1->findChildren<QLineEdit*>())
        Handle(edit, &QLineEdit::returnPressed, &TFrameForm::Button1Click);

    Handle(FSavePictureAction, &QAction::triggered, &TFrameForm::SavePictureClick);
    Handle(FCopyPictureAction, &QAction::triggered, &TFrameForm::CopyPictureClick);
    Handle(FPrintAction, &QAction::triggered, &TFrameForm::PrintClick);
    Handle(FExportPdfAction, &QAction::triggered, &TFrameForm::ExportPdfClick);
    connect(FSaveTextUtf8Action, &QAction::triggered, this, [this] {
        RunEventHandler([this] { SaveTextClick(FSaveTextUtf8Action, TTextEncoding::Utf8); });
    });
    connect(FSaveTextCp932Action, &QAction::triggered, this, [this] {
        RunEventHandler([this] { SaveTextClick(FSaveTextCp932Action, TTextEncoding::Cp932); });
    });
    connect(CalendarX1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { ShowPictureMenu(position); });
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { ShowTextMenu(position); });
}

void TFrameForm::CreateActions() {
    FSavePictureAction = new QAction(tr("画像を PNG で保存(&S)..."), this);
    FSavePictureAction->setShortcut(QKeySequence::Save);
    FSavePictureAction->setShortcutContext(Qt::WindowShortcut);
    addAction(FSavePictureAction);
    // Ctrl+C copies the picture while the picture has the focus; the text box keeps its own.
    FCopyPictureAction = new QAction(tr("画像をコピー(&C)"), this);
    FCopyPictureAction->setShortcut(QKeySequence::Copy);
    FCopyPictureAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ScrollBox1->addAction(FCopyPictureAction);
    FPrintAction = new QAction(tr("印刷(&P)..."), this);
    FPrintAction->setShortcut(QKeySequence::Print);
    FPrintAction->setShortcutContext(Qt::WindowShortcut);
    addAction(FPrintAction);
    FExportPdfAction = new QAction(tr("PDF に書き出す(&E)..."), this);
    FExportPdfAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    FExportPdfAction->setShortcutContext(Qt::WindowShortcut);
    addAction(FExportPdfAction);
    FSaveTextUtf8Action = new QAction(tr("テキストを UTF-8 で保存(&U)..."), this);
    FSaveTextCp932Action = new QAction(tr("テキストを Shift-JIS で保存(&J)..."), this);

    FHolidayMenu = new THolidayMenu(*CalendarX1, this, [this] { Calculate(); });
    new TDayToolTip(*CalendarX1);

    CalendarX1->setContextMenuPolicy(Qt::CustomContextMenu);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
}

void TFrameForm::ShowPictureMenu(const QPoint& position) {
    QMenu menu(this);
    menu.addAction(FSavePictureAction);
    menu.addAction(FCopyPictureAction);
    menu.addSeparator();
    menu.addAction(FPrintAction);
    menu.addAction(FExportPdfAction);
    menu.exec(CalendarX1->mapToGlobal(position));
}

void TFrameForm::ShowTextMenu(const QPoint& position) {
    const std::unique_ptr<QMenu> menu(Memo1->createStandardContextMenu(position));
    menu->addSeparator();
    menu->addAction(FSaveTextUtf8Action);
    menu->addAction(FSaveTextCp932Action);
    menu->addSeparator();
    FHolidayMenu->AddTo(*menu);
    menu->exec(Memo1->viewport()->mapToGlobal(position));
}

void TFrameForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (FShown || event->spontaneous()) return;
    FShown = true;
    RunEventHandler([this] { FormShow(this); });
}

void TFrameForm::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    RunEventHandler([&] { FormCloseQuery(this, canClose); });
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void TFrameForm::FormShow(QObject* /*Sender*/) {
    resize(kClientWidth, height());
    resize(width(), kClientHeight);
    FBackBitmap = std::make_unique<TBitmap>();
    PrepareCalendar(*CalendarX1, Memo1->Font());
    Calculate();
}

void TFrameForm::FormCloseQuery(QObject* /*Sender*/, bool& /*CanClose*/) { FBackBitmap.reset(); }

void TFrameForm::Calculate() {
    const auto valueOf = [this](const TWindowSetting& setting) -> std::int32_t {
        QWidget* control = FSettingControls[setting.Property];
        if (auto* box = qobject_cast<QCheckBox*>(control)) return box->isChecked() ? 1 : 0;
        return StrToInt(static_cast<QLineEdit*>(control)->text());
    };
    const TCalculation calculation = ::Calculate(*CalendarX1, valueOf, Memo1->Font());
    Memo1->setPlainText(QString::fromUtf8(SheetTextUtf8(calculation.SheetLines)));
    Edit4->setText(QString::fromStdString(IntToStr(calculation.Count)));
    emit Calculated();
}

void TFrameForm::Button1Click(QObject* /*Sender*/) { Calculate(); }

void TFrameForm::CheckBox1Click(QObject* /*Sender*/) { Calculate(); }
void TFrameForm::CheckBox2Click(QObject* /*Sender*/) { Calculate(); }
void TFrameForm::CheckBox3Click(QObject* /*Sender*/) { Calculate(); }
void TFrameForm::CheckBox4Click(QObject* /*Sender*/) { Calculate(); }

void TFrameForm::Button2Click(QObject* /*Sender*/) {
    FontDialog1.Font.Assign(Memo1->Font());
    if (!FontDialog1.Execute(this)) return;
    Memo1->SetFont(FontDialog1.Font);
    Calculate();
}

void TFrameForm::Button3Click(QObject* /*Sender*/) {
    if (!OpenDialog1.Execute(this)) return;
    // Unticking runs Calculate when the box was ticked; its error ends the command here.
    CallThroughQt([this] { CheckBox4->setChecked(false); });
    if (!LoadPictureInBackground(CalendarX1->Picture(), OpenDialog1.FileName, this)) return;
    PictureToBitmap();
    CalendarX1->Picture().Assign(*FBackBitmap);
}

QImage TFrameForm::Underlay() const {
    if (CalendarX1->CalendarOnly() || !FBackBitmap) return {};
    return FBackBitmap->Image();
}

void TFrameForm::PictureToBitmap() {
    if (!FBackBitmap) FBackBitmap = std::make_unique<TBitmap>();
    ::PictureToBitmap(CalendarX1->Picture(), *FBackBitmap);
}

void TFrameForm::SavePictureClick(QObject* /*Sender*/) {
    const QByteArray png = PictureAsPng(*CalendarX1);
    if (!PictureSaveDialog.Execute(this)) return;
    WriteFile(PictureSaveDialog.FileName, png);
}

void TFrameForm::CopyPictureClick(QObject* /*Sender*/) {
    QApplication::clipboard()->setImage(PictureBitmap(*CalendarX1).Image());
}

void TFrameForm::SaveTextClick(QObject* /*Sender*/, TTextEncoding encoding) {
    const TStringList& lines = CalendarX1->SheetLines();
    const QByteArray text =
        encoding == TTextEncoding::Utf8 ? SheetTextUtf8(lines) : SheetTextCp932(lines);
    TextSaveDialog.Title = encoding == TTextEncoding::Utf8 ? tr("テキストを UTF-8 で保存")
                                                           : tr("テキストを Shift-JIS で保存");
    if (!TextSaveDialog.Execute(this)) return;
    WriteFile(TextSaveDialog.FileName, text);
}

void TFrameForm::PrintClick(QObject* /*Sender*/) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(CalendarTitle(*CalendarX1));
    printer.setCreator(QStringLiteral("calendarx"));
    printer.setPageLayout(PrintPageLayout(TPrintSettings{}, PrintContentSize(*CalendarX1, false)));
    if (PrintChooser) {
        if (!PrintChooser(printer)) return;
    } else {
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted) return;
    }
    QPainter painter(&printer);
    if (!painter.isActive()) throw Exception("the printer cannot be started");
    PaintForPrint(printer, painter, *CalendarX1, Memo1->Font(), Underlay(), TPrintSettings{});
}

void TFrameForm::ExportPdfClick(QObject* /*Sender*/) {
    const QByteArray pdf =
        PdfFromCalendar(*CalendarX1, Memo1->Font(), Underlay(), TPrintSettings{});
    if (!PdfSaveDialog.Execute(this)) return;
    WriteFile(PdfSaveDialog.FileName, pdf);
}
