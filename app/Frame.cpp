/*
 * Builds the calendar's main window, fills its panel from the command line and runs the user's
 * commands. Buttons, menus, shortcuts and drops pass through RunEventHandler into handlers, and
 * most changes of settings end in Calculate, which reads the controls, draws the calendar and
 * refreshes the text, the count and the status bar. An opened picture is kept unmarked in
 * FBackBitmap; the upright and fitted pictures used on screen, in print and in exports derive from
 * it. The first show matters: FormShow makes the bitmap and prepares the calendar before the first
 * Calculate, and a picture named at the start is read after that.
 */
#include "Frame.h"

#include "AboutBox.h"
#include "Calculate.h"
#include "CommandLineRequests.h"
#include "DayToolTip.h"
#include "DesignDocument.h"
#include "DesignMenu.h"
#include "ErrorBox.h"
#include "EventHandler.h"
#include "Export.h"
#include "HolidayMenu.h"
#include "PdfExport.h"
#include "PictureCoverage.h"
#include "PictureDrop.h"
#include "PictureLoading.h"
#include "QtFiles.h"
#include "SheetTextExport.h"
#include "StyleMenu.h"
#include "SvgExport.h"
#include "Underlay.h"
#include "WindowControls.h"
#include "WindowFonts.h"
#include "WindowSettings.h"

#include "Exceptions.h"
#include "IntConv.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QShowEvent>
#include <QStatusBar>
#include <algorithm>
#include <utility>

namespace {

// The client area that FormShow gives the window. The height leaves out the menu bar, whose size
// hint is added there.
constexpr int kClientWidth = 818;
constexpr int kClientHeight = 517;
constexpr QPoint kDesignedPosition{193, 115};
// Of the panel's bold font, in percent of its width.
constexpr int kPanelStretch = 94;
// The entries of the text's save dialog.
constexpr int kUtf8Filter = 1;
// Both numbers are places in TextSaveDialog.Filter, counted from 1: UTF-8 stands first there and
// Shift-JIS second. Reordering that filter without these would save in the wrong encoding.
constexpr int kCp932Filter = 2;

// "ＭＳ Ｐゴシック", height -12, SHIFTJIS_CHARSET, clWindowText, regular.
TFont WindowFont() { return StoredFont(QStringLiteral("ＭＳ Ｐゴシック"), 12); }

// Widens a control to its size hint, but not over the next control to its right.
void GrowToCaption(QWidget& control) {
    // The right edge wanted, one past the control's last pixel. With x 10, width 50 and a hint of
    // 80 it is 90; a neighbour at x 70 pulls it back to 69, so the control becomes 59 wide and one
    // pixel stays free between them.
    int right = control.x() + control.sizeHint().width();
    for (const QWidget* other : control.parentWidget()->findChildren<QWidget*>()) {
        // Two controls share a row when their vertical ranges overlap at all. A control at y 10
        // with height 17 covers 10 to 26, so one that starts at 27 is in another row.
        const bool sameRow = other->y() < control.y() + control.height() &&
                             control.y() < other->y() + other->height();
        if (other != &control && sameRow && other->x() > control.x())
            right = std::min(right, other->x() - 1);
    }
    // A neighbour closer than the present right edge gives a smaller width here; the maximum then
    // keeps the control as it was, so this widens or does nothing.
    control.resize(std::max(control.width(), right - control.x()), control.height());
}

// A string_view need not end in a zero byte, so its length is passed along.
QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The calendar's picture for saving and copying. Throwing on a null picture ends the command
// before a file name is asked for or the clipboard's content is replaced.
QImage PictureOf(const TCalendarX& calendar) {
    QImage picture = CalendarPicture(calendar);
    if (picture.isNull())
        throw Exception(TFrameForm::tr("the calendar has no picture").toStdString());
    return picture;
}

} // namespace

TFrameForm::TFrameForm(const TCommandLine& settings, QWidget* parent) : QMainWindow(parent) {
    setupUi(this);
    move(kDesignedPosition);
    setWindowIcon(QIcon(QStringLiteral(":/icons/calendarx.svg")));
    // Set early, so that errors from the rest of the construction already have this window to
    // belong to.
    TErrorBox::SetWindow(this);

    const TFont windowFont = WindowFont();
    setFont(windowFont.QtFont());
    TFont panelFont;
    panelFont.Assign(windowFont);
    panelFont.SetStyle(fsBold);
    // A little narrower than the face's own bold, which emboldening makes wider glyph by glyph:
    // every caption then ends clear of the control to its right, at every screen scale.
    QFont panel = panelFont.QtFont();
    panel.setStretch(kPanelStretch);
    Panel1->setFont(panel);
    // Labels size themselves to their captions; a check box whose caption would be cut off
    // (this platform's boxes are wider than the stored sizes allow for) grows to show it.
    for (QLabel* label : Panel1->findChildren<QLabel*>())
        label->adjustSize();
    for (QCheckBox* box : Panel1->findChildren<QCheckBox*>()) {
        box->setStyleSheet(QStringLiteral("QCheckBox { spacing: 3px; }"));
        // Comes after the panel's font and the style sheet, because both change the size hint that
        // is read here.
        GrowToCaption(*box);
    }
    // The window is never narrower than the panel's controls: each stays within reach.
    Panel1->setMinimumWidth(Panel1->childrenRect().right() + 1 + Panel1->frameWidth());

    FontDialog1.Font.Assign(windowFont);
    OpenDialog1.Filter =
        QStringLiteral("Bitmap|*.bmp|JPEG|*.jpg;*.jpeg|GIF|*.gif|Metafile|*.emf;*.wmf|"
                       "全てのファイル|*.*");
    // Filters count from 1, so the dialog starts on the JPEG entry.
    OpenDialog1.FilterIndex = 2;
    PictureSaveDialog.Title = tr("Save the Picture as PNG");
    PictureSaveDialog.Filter = QStringLiteral("PNG|*.png");
    PictureSaveDialog.DefaultExt = QStringLiteral("png");
    PictureSaveDialog.FileName = QStringLiteral("calendar.png");
    // The filter chosen is the encoding: UTF-8 (LF) or Shift-JIS (CR LF).
    TextSaveDialog.Title = tr("Save the Text");
    TextSaveDialog.Filter = tr("Text, UTF-8") + QStringLiteral("|*.txt|") + tr("Text, Shift-JIS") +
                            QStringLiteral("|*.txt");
    TextSaveDialog.DefaultExt = QStringLiteral("txt");
    TextSaveDialog.FileName = QStringLiteral("calendar.txt");
    PdfSaveDialog.Title = tr("Export a PDF");
    PdfSaveDialog.Filter = QStringLiteral("PDF|*.pdf");
    PdfSaveDialog.DefaultExt = QStringLiteral("pdf");
    PdfSaveDialog.FileName = QStringLiteral("calendar.pdf");
    SvgSaveDialog.Title = tr("Export an SVG");
    SvgSaveDialog.Filter = QStringLiteral("SVG|*.svg");
    SvgSaveDialog.DefaultExt = QStringLiteral("svg");
    SvgSaveDialog.FileName = QStringLiteral("calendar.svg");
    // Must be set before CreateActions, which ticks the menu entry of this fit.
    FUnderlayFit = settings.UnderlayFit;
    statusBar()->hide();

    // The order matters. The settings go in before the handlers are connected, or each box ticked
    // here would run Calculate before FormShow has prepared the calendar. The menus and the
    // handlers both use the actions, so CreateActions comes before them.
    FillSettings(settings);
    CreateActions(settings);
    CreateMenus();
    ConnectHandlers();
    setAcceptDrops(true);
    // The text box takes dropped text itself; a dropped picture is the window's.
    Memo1->viewport()->installEventFilter(this);
}

TFrameForm::~TFrameForm() = default;

// Finds each setting's control by its object name, puts the value in, and remembers the control
// under the setting's property, from where Calculate reads the value back.
void TFrameForm::FillSettings(const TCommandLine& settings) {
    for (const TWindowSetting& setting : WindowSettings) {
        const std::string_view name = ControlOf(setting).Control;
        QWidget* control = Panel1->findChild<QWidget*>(ToQString(name));
        // Calculate uses the remembered pointers without testing them, so a control that is
        // missing stops the construction here.
        if (!control) throw Exception("the window has no control " + std::string(name));
        FSettingControls[setting.Property] = control;
        const std::int32_t value = settings.Settings[setting.Property];
        // Any value but 0 ticks the box, and Calculate reads a ticked box as 1: a setting of 5
        // comes back as 1.
        if (auto* box = qobject_cast<QCheckBox*>(control))
            box->setChecked(value != 0);
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setText(QString::number(value));
    }
    Memo1->SetFont(RequestedFont(settings.Font));
    // StartPoint is assigned before RowB and ColB: the grid asked for is put in force first, so
    // that the first Calculate keeps a StartPoint the command line accepted for it.
    CalendarX1->SetRowB(settings.Settings[cpRowB]);
    CalendarX1->SetColB(settings.Settings[cpColB]);
}

// Connects a signal to a handler that takes its sender. The lambda has no parameters, so signals
// with different arguments, such as clicked(bool) and returnPressed(), all fit. RunEventHandler
// stands between, because an exception must not travel through Qt's signal code.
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

    // The menus' commands run the handlers the buttons and shortcuts run.
    Handle(FOpenAction, &QAction::triggered, &TFrameForm::Button3Click);
    Handle(FCalculateAction, &QAction::triggered, &TFrameForm::Button1Click);
    Handle(FFontAction, &QAction::triggered, &TFrameForm::Button2Click);
    Handle(FSavePictureAction, &QAction::triggered, &TFrameForm::SavePictureClick);
    Handle(FSaveTextAction, &QAction::triggered, &TFrameForm::SaveTextClick);
    Handle(FCopyPictureAction, &QAction::triggered, &TFrameForm::CopyPictureClick);
    Handle(FPrintAction, &QAction::triggered, &TFrameForm::PrintClick);
    Handle(FPrintPreviewAction, &QAction::triggered, &TFrameForm::PrintPreviewClick);
    Handle(FExportPdfAction, &QAction::triggered, &TFrameForm::ExportPdfClick);
    Handle(FExportSvgAction, &QAction::triggered, &TFrameForm::ExportSvgClick);
    // The action's index is the number of its TUnderlayFit value, so it is captured by value for
    // each action and cast back when the entry is chosen.
    for (std::size_t fit = 0; fit < FFitActions.size(); ++fit)
        connect(FFitActions[fit], &QAction::triggered, this, [this, fit] {
            RunEventHandler([this, fit] { SetUnderlayFit(static_cast<TUnderlayFit>(fit)); });
        });
    Handle(FQuitAction, &QAction::triggered, &TFrameForm::QuitClick);
    Handle(FAboutAction, &QAction::triggered, &TFrameForm::AboutClick);
    connect(FAboutQtAction, &QAction::triggered, this, [this] { QMessageBox::aboutQt(this); });
    // Connected by hand, since Handle takes handlers with a sender alone and these also pass the
    // encoding.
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

QAction* TFrameForm::AddAction(const char* name, const QString& text,
                               const QKeySequence& shortcut) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    // The window itself holds the action, so the shortcut works whether or not a menu shows the
    // action as well.
    addAction(action);
    return action;
}

void TFrameForm::CreateActions(const TCommandLine& settings) {
    FOpenAction = AddAction("OpenAction", tr("&Open..."), QKeySequence::Open);
    FSavePictureAction = AddAction("SavePictureAction", tr("&Save Picture..."), QKeySequence::Save);
    FSaveTextAction = AddAction("SaveTextAction", tr("Save &Text..."));
    FExportPdfAction = AddAction("ExportPdfAction", tr("&Export PDF..."),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    FExportSvgAction = AddAction("ExportSvgAction", tr("Export S&VG..."));
    FPrintAction = AddAction("PrintAction", tr("&Print..."), QKeySequence::Print);
    FPrintPreviewAction = AddAction("PrintPreviewAction", tr("Print Previe&w..."));
    FQuitAction = AddAction("QuitAction", tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    FAboutAction = AddAction("AboutAction", tr("&About calendarx"));
    FAboutQtAction = AddAction("AboutQtAction", tr("About &Qt"));
    FCalculateAction = AddAction("CalculateAction", tr("&Calculate"), QKeySequence(Qt::Key_F5));
    FFontAction =
        AddAction("FontAction", tr("Fo&nt..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    // Ctrl+C copies the picture while the picture has the focus; the text box keeps its own.
    FCopyPictureAction = new QAction(tr("&Copy Picture"), this);
    FCopyPictureAction->setObjectName(QStringLiteral("CopyPictureAction"));
    FCopyPictureAction->setShortcut(QKeySequence::Copy);
    FCopyPictureAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut's reach starts at the widget that holds the action. AddAction would put it on
    // the window with a window-wide shortcut, and Ctrl+C would then clash with the text box's own
    // copying.
    ScrollBox1->addAction(FCopyPictureAction);
    // These two have no shortcut, so they are not added to the window; ShowTextMenu offers them.
    FSaveTextUtf8Action = new QAction(tr("Save Text as UTF-&8..."), this);
    FSaveTextCp932Action = new QAction(tr("Save Text as Shift-&JIS..."), this);

    CreateFitActions();

    FHolidayMenu = new THolidayMenu(*CalendarX1, this, [this] { Calculate(); });
    FStyleMenu = new TStyleMenu(this, settings, [this] { Calculate(); });
    connect(FStyleMenu, &TStyleMenu::NotStored, this, &TFrameForm::ShowSettingsNote);
    // Builds the document of the design handed over just to check its photos, and drops it again.
    // A design without a kind has no document and nothing to check.
    FDesignMenu = new TDesignMenu(this, [this](const TWindowDesign& design) {
        if (const auto document = DesignOf(design)) document->CheckPhotos();
    });
    connect(FDesignMenu, &TDesignMenu::NotStored, this, &TFrameForm::ShowSettingsNote);
    new TDayToolTip(*CalendarX1);

    // Under this policy the widgets emit customContextMenuRequested, which ConnectHandlers ties to
    // the two context menus; with the default policy the signal would not come.
    CalendarX1->setContextMenuPolicy(Qt::CustomContextMenu);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
}

void TFrameForm::CreateFitActions() {
    // The rows stand in the order of the TUnderlayFit values, because the index is cast to that
    // type and back. A new fit needs its row at the matching place and room in FFitActions.
    const std::pair<const char*, QString> fits[] = {
        {"FitNoneAction", tr("At Its &Own Size")},
        {"FitCoverAction", tr("&Cover the Sheet")},
        {"FitContainAction", tr("Fit &Inside the Sheet")},
    };
    FFitGroup = new QActionGroup(this);
    for (std::size_t fit = 0; fit < FFitActions.size(); ++fit) {
        FFitActions[fit] = AddAction(fits[fit].first, fits[fit].second);
        FFitActions[fit]->setCheckable(true);
        // An action group is exclusive by default: ticking one fit unticks the one before.
        FFitGroup->addAction(FFitActions[fit]);
    }
    // Ticking from code emits toggled but not triggered, so SetUnderlayFit does not run during
    // construction.
    FFitActions[static_cast<std::size_t>(FUnderlayFit)]->setChecked(true);
}

void TFrameForm::CreateMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(FOpenAction);
    file->addSeparator();
    file->addAction(FSavePictureAction);
    file->addAction(FSaveTextAction);
    file->addAction(FExportPdfAction);
    file->addAction(FExportSvgAction);
    file->addSeparator();
    file->addAction(FPrintAction);
    file->addAction(FPrintPreviewAction);
    file->addSeparator();
    file->addAction(FQuitAction);
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(FCopyPictureAction);
    FViewMenu = menuBar()->addMenu(tr("&View"));
    FViewMenu->addAction(FCalculateAction);
    FViewMenu->addAction(FFontAction);
    FViewMenu->addSeparator();
    QMenu* fit = FViewMenu->addMenu(tr("&Fit the Picture"));
    fit->menuAction()->setObjectName(QStringLiteral("FitMenu"));
    for (QAction* action : FFitActions)
        fit->addAction(action);
    QMenu* holidays = FViewMenu->addMenu(tr("&Holidays"));
    holidays->menuAction()->setObjectName(QStringLiteral("HolidaysMenu"));
    FHolidayMenu->AddTo(*holidays);
    // Filled anew at each opening, so that the entries match the holiday menu's state at that
    // moment. Without the clear, every opening would add the entries once more.
    connect(holidays, &QMenu::aboutToShow, this, [this, holidays] {
        holidays->clear();
        FHolidayMenu->AddTo(*holidays);
    });
    QMenu* style = FViewMenu->addMenu(tr("&Style"));
    style->menuAction()->setObjectName(QStringLiteral("StyleMenu"));
    FStyleMenu->AddTo(*style);
    QMenu* almanac = FViewMenu->addMenu(tr("&Almanac (暦注)"));
    almanac->menuAction()->setObjectName(QStringLiteral("AlmanacMenu"));
    FStyleMenu->AddAlmanacTo(*almanac);
    QMenu* design = FViewMenu->addMenu(tr("&Design"));
    design->menuAction()->setObjectName(QStringLiteral("DesignMenu"));
    FDesignMenu->AddTo(*design);
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(FAboutAction);
    help->addAction(FAboutQtAction);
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
    // The caller owns the menu that createStandardContextMenu returns; the unique_ptr deletes it
    // once exec has come back.
    const std::unique_ptr<QMenu> menu(Memo1->createStandardContextMenu(position));
    menu->addSeparator();
    menu->addAction(FSaveTextUtf8Action);
    menu->addAction(FSaveTextCp932Action);
    menu->addSeparator();
    FHolidayMenu->AddTo(*menu);
    // A scroll area reports the position of a context menu in its viewport's coordinates, so it is
    // mapped from there and not from Memo1, unlike the calendar's position in ShowPictureMenu.
    menu->exec(Memo1->viewport()->mapToGlobal(position));
}

void TFrameForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. They and later shows must not run FormShow again, which would drop the opened
    // picture and reset the window's size.
    if (FShown || event->spontaneous()) return;
    FShown = true;
    RunEventHandler([this] { FormShow(this); });
    if (FStartPicture.isEmpty()) return;
    // Once the window is on the screen, so that the reading shows its progress over it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Taken out of the member, so the name is used once. The local copy lives as long as
            // the handler below, which refers to it.
            const QString fileName = std::exchange(FStartPicture, QString());
            // The command line asked for the calendar over it: drawn at once, not at the next
            // 計算.
            RunEventHandler([this, &fileName] {
                // Done before an error box shows.
                const auto done = qScopeGuard([this] { FStartPicturePending = false; });
                // A picture that was not loaded leaves the calendar as FormShow drew it.
                if (OpenFile(fileName)) Calculate();
            });
        },
        Qt::QueuedConnection);
}

// To be called before the window is first shown, since showEvent looks at the name that one time.
// The pending flag stays set until the reading has ended, with or without success.
void TFrameForm::SetStartPicture(const QString& fileName) {
    FStartPicture = fileName;
    FStartPicturePending = !fileName.isEmpty();
}

void TFrameForm::closeEvent(QCloseEvent* event) {
    // Stays true unless the handler changes it, so the window closes even when the handler ends in
    // an error.
    bool canClose = true;
    RunEventHandler([&] { FormCloseQuery(this, canClose); });
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void TFrameForm::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData() && DroppedPicture(*event->mimeData())) event->acceptProposedAction();
}

void TFrameForm::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData() && DroppedPicture(*event->mimeData())) event->acceptProposedAction();
}

void TFrameForm::dropEvent(QDropEvent* event) {
    // The queued call below gets its own copy of the name, because the event and its mime data are
    // gone by the time it runs.
    const auto file = event->mimeData() ? DroppedPicture(*event->mimeData()) : std::nullopt;
    if (!file) return;
    event->acceptProposedAction();
    // The drop ends here, so that the drag source is free while the file is read.
    QMetaObject::invokeMethod(
        this, [this, name = *file] { RunEventHandler([this, &name] { OpenFile(name); }); },
        Qt::QueuedConnection);
}

bool TFrameForm::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == Memo1->viewport() &&
        (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)) {
        // Drag enter and drag move events both derive from QDropEvent, so this cast holds for all
        // three types let through above.
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData() && DroppedPicture(*drop->mimeData())) {
            if (type == QEvent::DragEnter)
                dragEnterEvent(static_cast<QDragEnterEvent*>(event));
            else if (type == QEvent::DragMove)
                dragMoveEvent(static_cast<QDragMoveEvent*>(event));
            else
                dropEvent(drop);
            // Stops the event before the text box sees it. Drags without a picture fall through to
            // the usual handling, so dropping text still works.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFrameForm::FormShow(QObject* /*Sender*/) {
    // The client area, below the menu bar.
    resize(kClientWidth, height());
    // The height wanted is the client area plus the menu bar: with a bar of 22 pixels, 517 + 22 =
    // 539. The width is read back, since a minimum width may have kept it above kClientWidth.
    resize(width(), kClientHeight + menuBar()->sizeHint().height());
    FBackBitmap = std::make_unique<TBitmap>();
    PrepareCalendar(*CalendarX1, Memo1->Font());
    Calculate();
}

// Frees the opened picture as the window closes and leaves the answer alone. HasOpenedPicture and
// Underlay test for the missing bitmap, and PictureToBitmap makes a new one.
void TFrameForm::FormCloseQuery(QObject* /*Sender*/, bool& /*CanClose*/) { FBackBitmap.reset(); }

// The one way from the controls to a drawn calendar. Should the calculation throw, the text, the
// count and FFittedUnderlay keep the values of the run before, as they are set after it.
void TFrameForm::Calculate() {
    const auto valueOf = [this](const TWindowSetting& setting) -> std::int32_t {
        QWidget* control = FSettingControls[setting.Property];
        if (auto* box = qobject_cast<QCheckBox*>(control)) return box->isChecked() ? 1 : 0;
        // Every setting's control that is not a check box has to be a line edit, since this cast
        // does not check.
        return StrToInt(static_cast<QLineEdit*>(control)->text());
    };
    // Without a fit or an opened picture an empty image is passed, and the upright picture is not
    // made for nothing.
    const bool fits = FUnderlayFit != TUnderlayFit::None && HasOpenedPicture();
    // Drawing is off between commands: the style waits for the redraw below.
    CalendarX1->SetStyle(FStyleMenu->StyleOn(LocalToday()));
    // The leading colons are needed: inside the class the bare name would find this method and not
    // the free function.
    const TCalculation calculation =
        ::Calculate(*CalendarX1, valueOf, Memo1->Font(),
                    {fits ? UprightPicture() : QImage(), FUnderlayFit, &FFitter});
    // Kept for Underlay and PrintedUnderlay. When it is null, they go by the picture as opened.
    FFittedUnderlay = calculation.Underlay;
    Memo1->setPlainText(QString::fromStdString(SheetTextUtf8(calculation.SheetLines)));
    Edit4->setText(QString::fromStdString(IntToStr(calculation.Count)));
    ShowCoverage();
    emit Calculated();
}

void TFrameForm::ShowCoverage() {
    const TPictureCoverage coverage = PictureCoverage(CalendarX1->Layout());
    // With the calendar alone no picture lies under the sheet, so its size cannot cut anything off
    // and the hint is left out.
    const bool cut = HasOpenedPicture() && !CalendarX1->CalendarOnly() && coverage.CutOff() > 0;
    if (cut) {
        const TShortSide side = ShortSide(coverage);
        const QString text =
            side == TShortSide::Width
                ? tr("The picture (%1 x %2) is narrower than the sheet (%3 x %4); months cut "
                     "off: %5. View > Fit the Picture > Cover the Sheet scales it.")
            : side == TShortSide::Height
                ? tr("The picture (%1 x %2) is shorter than the sheet (%3 x %4); months cut off: "
                     "%5. View > Fit the Picture > Cover the Sheet scales it.")
                : tr("The picture (%1 x %2) is smaller than the sheet (%3 x %4); months cut off: "
                     "%5. View > Fit the Picture > Cover the Sheet scales it.");
        // Each arg call fills the lowest marker still open, so the order must stay: picture width
        // and height, sheet width and height, then the number of months.
        statusBar()->showMessage(text.arg(coverage.Picture.cx)
                                     .arg(coverage.Picture.cy)
                                     .arg(coverage.Sheet.cx)
                                     .arg(coverage.Sheet.cy)
                                     .arg(coverage.CutOff()));
    } else {
        statusBar()->clearMessage();
    }
    ShowStatusBar();
}

void TFrameForm::ShowStatusBar() {
    // Asks whether the note would show if the bar did. Plain isVisible() is false for any child of
    // a hidden bar, so a hidden bar would not come back for the note.
    statusBar()->setVisible(!statusBar()->currentMessage().isEmpty() ||
                            (FSettingsNote && FSettingsNote->isVisibleTo(statusBar())));
}

void TFrameForm::ShowSettingsNote() {
    // Made at the first failure and then kept. As a permanent widget it stays beside the coverage
    // message and is not removed by clearMessage.
    if (!FSettingsNote) {
        FSettingsNote = new QLabel(tr("The choices cannot be stored for the next start"));
        FSettingsNote->setObjectName(QStringLiteral("SettingsNote"));
        statusBar()->addPermanentWidget(FSettingsNote);
    }
    ShowStatusBar();
}

void TFrameForm::SetUnderlayFit(TUnderlayFit fit) {
    FUnderlayFit = fit;
    FFitActions[static_cast<std::size_t>(fit)]->setChecked(true);
    // Without an opened picture, or with the calendar alone, the choice is just stored; the next
    // Calculate reads FUnderlayFit.
    if (!HasOpenedPicture() || CheckBox4->isChecked()) return;
    // From the picture as opened, as the Open command leaves it.
    CalendarX1->Picture().Assign(*FBackBitmap);
    Calculate();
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
    // The text box's font is also the one the calendar is drawn with, so a new font needs a new
    // calculation.
    Calculate();
}

void TFrameForm::Button3Click(QObject* /*Sender*/) {
    if (!OpenDialog1.Execute(this)) return;
    OpenFile(OpenDialog1.FileName);
}

// Returns whether the picture was loaded. The calendar is not drawn over it here: the picture
// shows alone until a Calculate, which the start picture's handler runs at once.
bool TFrameForm::OpenFile(const QString& fileName) {
    // Comes first because unticking can run Calculate, which then works on the old picture and not
    // on the one about to be read.
    UntickCalendarOnly();
    if (!LoadPictureInBackground(CalendarX1->Picture(), fileName, this)) return false;
    // Read while the calendar's picture still holds what was loaded. ShowBackBitmap replaces that
    // with the plain bitmap, and UprightPicture needs the orientation later.
    FOrientation = PictureOrientation(CalendarX1->Picture());
    PictureToBitmap();
    ShowBackBitmap();
    return true;
}

void TFrameForm::ShowBackBitmap() {
    // The upright picture was made from the bitmap before this one; emptying it makes
    // UprightPicture build it again.
    FUprightPicture = QImage();
    CalendarX1->Picture().Assign(*FBackBitmap);
    // Shown alone until the next Calculate: nothing is cut off it yet.
    statusBar()->clearMessage();
    ShowStatusBar();
}

// Turns the opened picture upright at the first call and keeps the result until another picture is
// opened. Needs FBackBitmap, which Calculate makes sure of through HasOpenedPicture.
QImage TFrameForm::UprightPicture() {
    if (FUprightPicture.isNull())
        FUprightPicture = OrientedPicture(FBackBitmap->Image(), FOrientation);
    return FUprightPicture;
}

void TFrameForm::UntickCalendarOnly() {
    // Unticking runs Calculate when the box was ticked; its error ends the command here.
    CallThroughQt([this] { CheckBox4->setChecked(false); });
}

// The picture under the calendar as shown: empty for the calendar alone or without a bitmap,
// otherwise the fitted one, or the opened one where nothing was fitted.
QImage TFrameForm::Underlay() const {
    if (CalendarX1->CalendarOnly() || !FBackBitmap) return {};
    return FFittedUnderlay.isNull() ? FBackBitmap->Image() : FFittedUnderlay;
}

TPrintUnderlay TFrameForm::PrintedUnderlay() const {
    const QImage shown = Underlay();
    if (shown.isNull() || FFittedUnderlay.isNull() || FUnderlayFit == TUnderlayFit::None)
        return shown;
    // This method is const and cannot fill FUprightPicture, so an upright picture not yet made is
    // made for this call alone.
    const QImage upright = FUprightPicture.isNull()
                               ? OrientedPicture(FBackBitmap->Image(), FOrientation)
                               : FUprightPicture;
    // Starts from the upright picture in full and takes just the size from the one fitted for the
    // screen, so the print does not depend on pixels already scaled.
    return PrintUnderlay(upright, shown.size(), FUnderlayFit);
}

bool TFrameForm::HasOpenedPicture() const { return FBackBitmap && !FBackBitmap->Image().isNull(); }

void TFrameForm::PictureToBitmap() {
    if (!FBackBitmap) FBackBitmap = std::make_unique<TBitmap>();
    ::PictureToBitmap(CalendarX1->Picture(), *FBackBitmap);
}

void TFrameForm::SavePictureClick(QObject* /*Sender*/) {
    // Encoded before the dialog opens, so a missing picture is reported without first asking for a
    // name.
    const QByteArray png = PictureAsPng(PictureOf(*CalendarX1));
    if (!PictureSaveDialog.Execute(this)) return;
    SaveFile(PictureSaveDialog.FileName, png);
}

void TFrameForm::CopyPictureClick(QObject* /*Sender*/) {
    QApplication::clipboard()->setImage(PictureOf(*CalendarX1));
}

void TFrameForm::SaveTextClick(QObject* /*Sender*/) {
    if (!TextSaveDialog.Execute(this)) return;
    // What the user sees, edits included.
    const QString shown = Memo1->toPlainText();
    // Read after the dialog, because the user may have switched the filter there, also when a menu
    // entry had set the encoding beforehand.
    SaveFile(TextSaveDialog.FileName, TextSaveDialog.FilterIndex == kCp932Filter
                                          ? TextFileCp932(shown)
                                          : TextFileUtf8(shown));
}

void TFrameForm::SaveTextClick(QObject* Sender, TTextEncoding encoding) {
    // Only preselects the filter; the dialog's final choice decides the encoding.
    TextSaveDialog.FilterIndex = encoding == TTextEncoding::Cp932 ? kCp932Filter : kUtf8Filter;
    SaveTextClick(Sender);
}

void TFrameForm::QuitClick(QObject* /*Sender*/) { close(); }

void TFrameForm::AboutClick(QObject* /*Sender*/) { ShowAboutBox(this); }

// The document of a design for the calendar as it is laid out now, made anew for each command.
// Null means no design: the callers then print or export the plain sheet.
std::unique_ptr<TDesignDocument> TFrameForm::DesignOf(const TWindowDesign& design) const {
    if (!design.Kind) return nullptr;
    TDesignRequest request;
    request.Kind = design.Kind;
    request.Options.Kind = *design.Kind;
    // The almanac the cells show (View > Almanac).
    for (const TNoteField field : FStyleMenu->Chosen().Style.Notes.Fields)
        if (field != TNoteField::Holiday) request.Options.Almanac.Fields.push_back(field);
    // Photos are handed on for the wall and desk kinds alone; other kinds ignore those the design
    // lists.
    if (*design.Kind == TDesignKind::Wall || *design.Kind == TDesignKind::Desk)
        for (const QString& photo : design.Photos)
            request.Photos.push_back(QFile::encodeName(photo).toStdString());
    TPrintRequest paper;
    DefaultDesignPaper(*design.Kind, paper, false, false);
    return std::make_unique<TDesignDocument>(request, CalendarX1->Layout(),
                                             RequestedPrintSettings(paper));
}

void TFrameForm::SetUpPrinter(QPrinter& printer, const TDesignDocument* design) const {
    const TSheetLayout layout = CalendarX1->Layout();
    printer.setDocName(CalendarTitle(layout));
    printer.setCreator(QStringLiteral("calendarx"));
    if (!design) {
        // The plain sheet gets a page layout worked out from its own size and the default print
        // settings.
        printer.setPageLayout(PrintPageLayout(TPrintSettings{}, PrintContentSize(layout, false)));
        return;
    }
    // The design's pages fill their paper: drawn from its corner.
    printer.setFullPage(true);
    // The first page sets the paper for the printer, so a design must have at least one page.
    const TDesignPage& first = design->Pages().front();
    // Width and height are given as they lie on the page, so the orientation stays portrait even
    // for a wide page: 297 x 210 mm remains 297 wide, where landscape would swap the two.
    printer.setPageLayout(
        QPageLayout(QPageSize(QSizeF(first.Width, first.Height), QPageSize::Millimeter),
                    QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
}

// Draws the pages for both the printer and the preview. SetUpPrinter must have run with the same
// design, since the page layout comes from there.
void TFrameForm::PrintOn(QPrinter& printer, const TDesignDocument* design) const {
    if (design) {
        PaintDesignPages(printer, design->Pages(), design->Fonts(), design->Photos(),
                         design->Dpi());
        return;
    }
    QPainter painter(&printer);
    // A painter that could not begin on the printer is inactive, and drawing with it would produce
    // nothing without a word.
    if (!painter.isActive()) throw Exception(tr("the printer cannot be started").toStdString());
    PaintForPrint(printer, painter, CalendarX1->Layout(), Memo1->Font(), PrintedUnderlay(),
                  TPrintSettings{});
}

void TFrameForm::PrintClick(QObject* /*Sender*/) {
    const std::unique_ptr<TDesignDocument> design = DesignOf(FDesignMenu->Chosen());
    QPrinter printer(QPrinter::HighResolution);
    // Before the dialog, so that it opens with the calendar's paper already set and the user's
    // changes there come last.
    SetUpPrinter(printer, design.get());
    // When set, PrintChooser takes the dialog's place and answers whether to print.
    if (PrintChooser) {
        if (!PrintChooser(printer)) return;
    } else {
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted) return;
    }
    PrintOn(printer, design.get());
}

void TFrameForm::PrintPreviewClick(QObject* /*Sender*/) {
    const std::unique_ptr<TDesignDocument> design = DesignOf(FDesignMenu->Chosen());
    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, design.get());
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(tr("Print Preview"));
    // The preview asks for the pages again whenever its layout changes, possibly many times.
    // Capturing the design by reference holds because the preview is a local declared after it and
    // is gone first.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this, &design](QPrinter* shown) {
        RunEventHandler([this, &design, shown] { PrintOn(*shown, design.get()); });
    });
    // PreviewShower has to be done with the dialog when it returns, as the dialog is destroyed at
    // the end of this method.
    if (PreviewShower)
        PreviewShower(preview);
    else
        preview.exec();
}

void TFrameForm::ExportPdfClick(QObject* /*Sender*/) {
    const TSheetLayout layout = CalendarX1->Layout();
    const std::unique_ptr<TDesignDocument> design = DesignOf(FDesignMenu->Chosen());
    // Made before the file name is asked for, so an error in making it comes first and a cancelled
    // dialog writes nothing.
    const QByteArray pdf =
        design ? DesignPdf(design->Pages(), design->Fonts(), design->Photos(),
                           CalendarTitle(layout), design->Dpi())
               : PdfFromCalendar(layout, Memo1->Font(), PrintedUnderlay(), TPrintSettings{});
    if (!PdfSaveDialog.Execute(this)) return;
    SaveFile(PdfSaveDialog.FileName, pdf);
}

void TFrameForm::ExportSvgClick(QObject* /*Sender*/) {
    // The SVG holds the plain sheet with the picture as shown on screen; the design chosen for
    // printing and PDF plays no part in it.
    const QByteArray svg = SvgFromCalendar(CalendarX1->Layout(), Memo1->Font(), Underlay());
    if (!SvgSaveDialog.Execute(this)) return;
    SaveFile(SvgSaveDialog.FileName, svg);
}
