/*
 * Keeps the chosen design, its menu entries and its stored copy in step. The constructor reads the
 * stored choice without trying it and builds the entries. Each later choice, from the menu or from
 * code, becomes a changed copy of the current design and goes through Change, which tries it,
 * takes it, stores it and sets the ticks. Menu actions run inside RunEventHandler, so a refusal
 * ends in the error box there, while a direct caller of SetKind or SetPhotos gets the exception.
 */
#include "DesignMenu.h"

#include "EventHandler.h"

#include <QAction>
#include <QActionGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

namespace {

// Written when there is no design. Reading has no case for it: a text that matches no entry of
// kDesignNames leaves Kind empty.
constexpr const char* kNone = "none";

// Position in FKinds: 0 for no design, otherwise the kind's value plus one, so the kind with value
// 0 is at 1.
std::size_t IndexOf(std::optional<TDesignKind> kind) {
    return kind ? static_cast<std::size_t>(*kind) + 1 : 0;
}

} // namespace

TWindowDesign ReadWindowDesign(QSettings& settings) {
    TWindowDesign design;
    settings.beginGroup(QStringLiteral("Design"));
    const QString kind = settings.value(QStringLiteral("Kind")).toString();
    // The position of a name in kDesignNames is the value of its kind, so the order of the names
    // must follow the enumeration.
    for (std::size_t i = 0; i < kDesignNames.size(); ++i)
        if (kind == QLatin1String(kDesignNames[i])) design.Kind = static_cast<TDesignKind>(i);
    design.Photos = settings.value(QStringLiteral("Photos")).toStringList();
    settings.endGroup();
    return design;
}

void WriteWindowDesign(QSettings& settings, const TWindowDesign& design) {
    settings.beginGroup(QStringLiteral("Design"));
    settings.setValue(
        QStringLiteral("Kind"),
        QLatin1String(design.Kind ? kDesignNames[static_cast<std::size_t>(*design.Kind)] : kNone));
    // An empty list removes the key, so photos from an earlier choice do not return at the next
    // start.
    if (design.Photos.isEmpty())
        settings.remove(QStringLiteral("Photos"));
    else
        settings.setValue(QStringLiteral("Photos"), design.Photos);
    settings.endGroup();
}

TDesignMenu::TDesignMenu(QWidget* window, std::function<void(const TWindowDesign&)> check)
    : QObject(window), FWindow(window), FCheck(std::move(check)) {
    {
        QSettings settings;
        FChosen = ReadWindowDesign(settings);
    }
    // Row 0 is no design and row i is the kind with value i - 1, so the rows must keep the order
    // of TDesignKind. The loop runs over FKinds, which is one longer than kDesignNames: a new
    // design needs a row here too.
    const std::pair<const char*, QString> kinds[] = {
        {"NoDesignAction", tr("&None (the Grid Calendar)")},
        {"WallDesignAction", tr("&Wall Calendar, a Month a Page")},
        {"DeskDesignAction", tr("&Desk Calendar (Hagaki)")},
        {"YearDesignAction", tr("&Year on One Page")},
        {"PlannerDesignAction", tr("&Planner, a Line a Day")},
    };
    // An action group is exclusive by default, so ticking one entry unticks the others.
    FKindGroup = new QActionGroup(this);
    for (std::size_t i = 0; i < FKinds.size(); ++i) {
        auto* action = new QAction(kinds[i].second, this);
        action->setObjectName(QLatin1String(kinds[i].first));
        action->setCheckable(true);
        FKindGroup->addAction(action);
        const std::optional<TDesignKind> kind =
            i == 0 ? std::nullopt : std::optional(static_cast<TDesignKind>(i - 1));
        // Connected to triggered, not toggled: setChecked in ShowChosen does not emit triggered,
        // so setting the ticks from code does not start another change.
        connect(action, &QAction::triggered, this,
                [this, kind] { RunEventHandler([this, kind] { SetKind(kind); }); });
        FKinds[i] = action;
    }
    FPhotos = new QAction(tr("P&hotos..."), this);
    FPhotos->setObjectName(QStringLiteral("DesignPhotosAction"));
    FPhotos->setToolTip(tr("Above the month of the wall and desk calendars, a photo a page"));
    connect(FPhotos, &QAction::triggered, this,
            [this] { RunEventHandler([this] { ChoosePhotos(); }); });
    FRemovePhotos = new QAction(tr("&Remove the Photos"), this);
    FRemovePhotos->setObjectName(QStringLiteral("RemoveDesignPhotosAction"));
    connect(FRemovePhotos, &QAction::triggered, this,
            [this] { RunEventHandler([this] { SetPhotos({}); }); });
    ShowChosen();
}

void TDesignMenu::AddTo(QMenu& menu) {
    menu.setToolTipsVisible(true);
    for (QAction* action : FKinds)
        menu.addAction(action);
    menu.addSeparator();
    menu.addAction(FPhotos);
    menu.addAction(FRemovePhotos);
}

QAction* TDesignMenu::KindAction(std::optional<TDesignKind> kind) const {
    return FKinds[IndexOf(kind)];
}

void TDesignMenu::ShowChosen() {
    FKinds[IndexOf(FChosen.Kind)]->setChecked(true);
    FRemovePhotos->setEnabled(!FChosen.Photos.isEmpty());
}

void TDesignMenu::Change(const TWindowDesign& design) {
    // The ticks go back to the design in force when the new one is refused.
    const auto shown = qScopeGuard([this] { ShowChosen(); });
    // Photos chosen without a design are stored untried; they are tried together with the kind
    // once one is chosen. When FCheck raises, neither FChosen nor the stored settings have been
    // touched.
    if (design.Kind) FCheck(design);
    FChosen = design;
    QSettings settings;
    WriteWindowDesign(settings, FChosen);
    // Writes the settings out now, so that status() tells of a failed write. Even then the design
    // stays in force for this run.
    settings.sync();
    if (settings.status() != QSettings::NoError) emit NotStored();
}

void TDesignMenu::SetKind(std::optional<TDesignKind> kind) {
    // Starts from the current design, so the photos are kept when only the kind changes.
    TWindowDesign design = FChosen;
    design.Kind = kind;
    Change(design);
}

void TDesignMenu::SetPhotos(const QStringList& photos) {
    TWindowDesign design = FChosen;
    design.Photos = photos;
    Change(design);
}

void TDesignMenu::ChoosePhotos() {
    QStringList photos;
    if (PhotoChooser) {
        photos = PhotoChooser();
    } else {
        // The dialog opens in the folder of the first photo in use, or in the user's pictures
        // folder when there are none.
        const QString folder =
            FChosen.Photos.isEmpty()
                ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                : QFileInfo(FChosen.Photos.front()).absolutePath();
        photos = QFileDialog::getOpenFileNames(
            FWindow, tr("Photos of the Designed Calendar"), folder,
            tr("Photos") + QStringLiteral(" (*.jpg *.jpeg *.png *.bmp *.gif)"));
    }
    if (photos.isEmpty()) return;
    // A page each in the order of their names, as --photos takes a folder's.
    std::sort(photos.begin(), photos.end());
    // The paths were sorted by character code, not by number: photo10.jpg comes before photo2.jpg
    // and gets the earlier page.
    SetPhotos(photos);
}
