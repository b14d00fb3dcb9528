// The real main window, shown on the offscreen platform, with its error box and dialogs
// replaced so that nothing blocks.
#pragma once

#include "ErrorBox.h"
#include "Frame.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QRect>
#include <QString>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class FrameTest : public ::testing::Test {
  protected:
    struct TShownBox {
        QString Title;
        QString Text;
    };

    void SetUp() override {
        FPreviousHook = TErrorBox::SetHook([this](const QString& title, const QString& text) {
            Boxes.push_back({title, text});
        });
    }
    void TearDown() override {
        Form.reset();
        TErrorBox::SetHook(FPreviousHook);
    }

    // Creates the window with the settings and shows it, which runs FormShow.
    TFrameForm& Show(const TCommandLine& settings = DefaultCommandLine()) {
        Create(settings);
        Form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        return *Form;
    }
    TFrameForm& Create(const TCommandLine& settings = DefaultCommandLine()) {
        Form = std::make_unique<TFrameForm>(settings);
        QObject::connect(Form.get(), &TFrameForm::Calculated, [this] { ++Calculates; });
        return *Form;
    }

    TCalendarX& Calendar() { return *Form->CalendarX1; }
    QImage Picture() {
        const TBitmap* bitmap = Calendar().Picture().AsBitmap();
        return bitmap ? bitmap->Image() : QImage();
    }
    // The texts of the errors shown so far, and forgets them.
    std::vector<QString> TakeErrors() {
        std::vector<QString> texts;
        for (const TShownBox& box : Boxes)
            texts.push_back(box.Text);
        Boxes.clear();
        return texts;
    }

    std::unique_ptr<TFrameForm> Form;
    std::vector<TShownBox> Boxes;
    int Calculates = 0;

  private:
    TErrorBox::THook FPreviousHook;
};

// Whether any pixel of the area has exactly this colour.
inline bool HasColor(const QImage& image, const QRect& area, QRgb color) {
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) == (color & 0xFFFFFFu)) return true;
    return false;
}
inline bool HasColor(const QImage& image, QRgb color) {
    return HasColor(image, image.rect(), color);
}

// The entries (separators left out) of the context menu the widget opens, read while it is open.
inline QStringList ContextMenuTexts(QWidget* widget) {
    QStringList texts;
    QTimer inspect;
    inspect.setSingleShot(true);
    QObject::connect(&inspect, &QTimer::timeout, [&texts] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) texts.append(action->text());
        menu->close();
    });
    inspect.start(0);
    emit widget->customContextMenuRequested(QPoint(5, 5));
    return texts;
}
