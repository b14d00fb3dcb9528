// The window's file dialogs: Qt's file dialog with a filter in the form "name|patterns|...", the
// entry selected and the file chosen remembered from one use to the next.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QFileDialog;
class QWidget;

class TOpenDialog {
  public:
    virtual ~TOpenDialog() = default;

    // Pairs of shown name and patterns ("*.jpg;*.jpeg"), separated by vertical bars.
    QString Filter;
    // 1-based entry of the filter.
    int FilterIndex = 1;
    // The full path of the chosen or typed file; offered again at the next use.
    QString FileName;
    QString Title;
    // Added to a typed name without an extension (save dialogs).
    QString DefaultExt;

    // Runs the dialog: true when a file was chosen (FileName and FilterIndex then hold the
    // choice), false when cancelled.
    bool Execute(QWidget* parent);

    // Replaces the dialog (for tests): sets FileName and FilterIndex as a user would, and
    // answers whether a file was chosen.
    std::function<bool(TOpenDialog& dialog)> Chooser;

    // The filter as Qt's name filters: "JPEG (*.jpg *.jpeg)"; "*.*" matches every name.
    static QStringList NameFilters(const QString& filter);
    // Sets up a Qt file dialog as Execute runs it, and takes a user's choice back from it.
    virtual void Configure(QFileDialog& dialog) const;
    void TakeChoice(const QFileDialog& dialog);
};

// A file dialog for writing: asks before replacing a file.
class TSaveDialog : public TOpenDialog {
  public:
    void Configure(QFileDialog& dialog) const override;
};
