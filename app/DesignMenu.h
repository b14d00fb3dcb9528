// The window's designed calendar (View > Design): none, the grid calendar as the window shows
// it, or one of the designs, with its photos. Print, Print Preview and Export PDF draw the
// chosen one. A choice is tried before it is taken: one that cannot be drawn is refused in the
// error box and the one before stays. Choices are remembered for the next start.
#pragma once

#include "DesignOptions.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QMenu;
class QSettings;
class QWidget;

struct TWindowDesign {
    std::optional<TDesignKind> Kind; // none: the grid calendar
    QStringList Photos;              // above the month of wall and desk, a page each in turn

    bool operator==(const TWindowDesign&) const = default;
};

// The design remembered under the group "Design": Kind ("none", "wall" ...) and Photos; a kind
// that is none of them reads as none.
TWindowDesign ReadWindowDesign(QSettings& settings);
void WriteWindowDesign(QSettings& settings, const TWindowDesign& design);

class TDesignMenu : public QObject {
    Q_OBJECT

  public:
    // `check` raises an exception saying why a design cannot be drawn.
    TDesignMenu(QWidget* window, std::function<void(const TWindowDesign&)> check);

    void AddTo(QMenu& menu);
    const TWindowDesign& Chosen() const { return FChosen; }

    // The choices: each is tried, then stored.
    void SetKind(std::optional<TDesignKind> kind);
    // Asks for the photos (PhotoChooser, or the file dialog); none chosen changes nothing.
    void ChoosePhotos();
    void SetPhotos(const QStringList& photos);

    // The entry of a design, or of none.
    QAction* KindAction(std::optional<TDesignKind> kind) const;
    QAction* PhotosAction() const { return FPhotos; }
    QAction* RemovePhotosAction() const { return FRemovePhotos; }

    // Replaces the file dialog (for tests): the files chosen, none when cancelled.
    std::function<QStringList()> PhotoChooser;

  signals:
    // A choice could not be stored for the next start (the settings file cannot be written).
    void NotStored();

  private:
    void Change(const TWindowDesign& design);
    // The ticks as the chosen design stands.
    void ShowChosen();

    QWidget* FWindow;
    std::function<void(const TWindowDesign&)> FCheck;
    TWindowDesign FChosen;
    std::array<QAction*, kDesignNames.size() + 1> FKinds{}; // none, then by TDesignKind
    QActionGroup* FKindGroup = nullptr;
    QAction* FPhotos = nullptr;
    QAction* FRemovePhotos = nullptr;
};
