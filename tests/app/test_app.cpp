#include <gtest/gtest.h>
#include "app/key_filter.h"
#include "app/main_window.h"
#include "app/messages.h"
#include "app/parent_form.h"
#include "app/pictures.h"
#include "data/globals.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QMouseEvent>
#include <QApplication>
#include <QTest>

TEST(MainWindow, PlacementRule) {
    const struct {
        QSize screen;
        QPoint at;
    } cases[] = {
        {{800, 600}, {0, 0}},      {{1024, 768}, {112, 96}}, {{1920, 1080}, {560, 252}},
        {{640, 480}, {-80, -47}},  {{801, 600}, {0, 12}},    {{800, 601}, {0, 13}},
    };
    for (const auto& c : cases) EXPECT_EQ(TMainFm::placement(c.screen), c.at) << c.screen.width();
}

TEST(MainWindow, CaptionAndWizardPerInsurer) {
    const struct {
        int company, kind;
        const char* caption;
    } cases[] = {
        {1, 0, "Tovanelv2.0——泰康人寿保险公司"}, {2, 1, "Tovanelv2.0——太平人寿保险公司"},
        {3, 2, "Tovanelv2.0——平安保险公司"},     {4, 4, "Tovanelv2.0——中国人寿保险公司"},
        {5, 3, "Tovanelv2.0——新华人寿保险公司"}, {0, -1, "Tovanel v2.0"}, {6, -1, "Tovanel v2.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TMainFm::wizardKindFor(c.company), c.kind);
        EXPECT_EQ(TMainFm::captionFor(c.company), c.caption);
    }
}

TEST(MainWindow, ExitAsksAndNoKeepsItOpen) {
    Messages::Recorder messages;
    TMainFm w;
    w.show();
    messages.answers = {false};
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].kind, Messages::Kind::Confirm);
    EXPECT_EQ(messages.shown[0].text, "你真的要退出吗？");
    EXPECT_TRUE(messages.shown[0].defaultNo);  // an Enter meant for something else must not quit
    // Esc goes through the same question.
    messages.answers = {true};
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(messages.shown.size(), 2);
}

// The plan form tells through its "unsaved" property; the window's size follows the screen.
TEST(MainWindow, ExitAndSwitchSayWhenThePlanIsUnsaved) {
    const struct {
        bool unsaved;
        const char* question;  // asked before switching; nullptr: none
        const char* exitText;
    } cases[] = {
        {false, nullptr, "你真的要退出吗？"},
        {true, "计划书还没有保存，你真的要换一家公司吗？", "计划书还没有保存，你真的要退出吗？"},
    };
    for (const auto& c : cases) {
        TMainFm::setWizardFactory([&](int kind, QWidget* parent) {
            auto* form = new QLabel(QString::number(kind), parent);
            form->setProperty("unsaved", c.unsaved);
            return form;
        });
        CompanyIndex = 1;
        Messages::Recorder messages;
        TMainFm w;
        w.show();
        messages.answers = {false, false};
        EXPECT_EQ(w.SwitchInsurer(3), !c.unsaved) << c.unsaved;
        EXPECT_EQ(CompanyIndex, c.unsaved ? 1 : 3);
        EXPECT_EQ(w.currentWizardKind(), TMainFm::wizardKindFor(CompanyIndex));
        EXPECT_EQ(w.windowTitle(), TMainFm::captionFor(CompanyIndex));
        EXPECT_FALSE(w.close());
        ASSERT_EQ(messages.shown.size(), c.question ? 2 : 1);
        if (c.question) {
            EXPECT_EQ(messages.shown[0].text, c.question);
        }
        EXPECT_EQ(messages.shown.back().text, c.exitText);
        for (const auto& shown : messages.shown) {
            EXPECT_TRUE(shown.defaultNo) << shown.text.toStdString();
        }
        messages.defaultAnswer = true;
        EXPECT_TRUE(w.SwitchInsurer(3));
        EXPECT_EQ(CompanyIndex, 3);
        EXPECT_FALSE(w.SwitchInsurer(6)) << "an insurer without plans";
        EXPECT_EQ(CompanyIndex, 3);
    }
    TMainFm::setWizardFactory({});
    Messages::Recorder quiet;
}

TEST(MainWindow, GrowsAndMaximisesFromItsOwnSize) {
    TMainFm w;
    EXPECT_EQ(w.size(), QSize(TMainFm::kWidth, TMainFm::kHeight));
    EXPECT_EQ(w.minimumSize(), w.size());
    EXPECT_EQ(w.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    w.resize(1600, 1000);
    EXPECT_EQ(w.size(), QSize(1600, 1000));
    Messages::Recorder quiet;
}

// Esc and Enter as every desktop has them, in any window of the program.
TEST(DesktopKeys, EscClosesOnlyTheDropDownAndEnterPressesTheFocusedButton) {
    TParentFm f("标题", 260, 160);
    auto* combo = new QComboBox(f.content());
    combo->addItems({"甲", "乙", "丙"});
    combo->setGeometry(10, 10, 120, 22);
    auto* edit = new QLineEdit(f.content());
    edit->setGeometry(10, 40, 120, 22);
    auto* push = new QPushButton("确定", f.content());
    push->setGeometry(10, 70, 70, 24);
    push->setAutoDefault(false);
    auto* tool = new QToolButton(f.content());
    tool->setGeometry(90, 70, 70, 24);
    int pushed = 0, tooled = 0, returned = 0;
    QObject::connect(push, &QPushButton::clicked, [&] { ++pushed; });
    QObject::connect(tool, &QToolButton::clicked, [&] { ++tooled; });
    QObject::connect(edit, &QLineEdit::returnPressed, [&] { ++returned; });
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));

    combo->setFocus();
    combo->showPopup();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(f.isVisible()) << "Esc in the drop-down closed the window";

    const struct {
        QWidget* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int pushed, tooled, returned;
    } cases[] = {
        {push, Qt::Key_Return, Qt::NoModifier, 1, 0, 0},  {push, Qt::Key_Enter, Qt::KeypadModifier, 1, 0, 0},
        {tool, Qt::Key_Return, Qt::NoModifier, 0, 1, 0},  {push, Qt::Key_Space, Qt::NoModifier, 1, 0, 0},
        {push, Qt::Key_Return, Qt::ControlModifier, 0, 0, 0},
        {edit, Qt::Key_Return, Qt::NoModifier, 0, 0, 1},  // the edit keeps its own Enter
    };
    for (const auto& c : cases) {
        pushed = tooled = returned = 0;
        c.focus->setFocus();
        QTest::keyClick(c.focus, c.key, c.modifiers);
        EXPECT_EQ(pushed, c.pushed) << c.key;
        EXPECT_EQ(tooled, c.tooled) << c.key;
        EXPECT_EQ(returned, c.returned) << c.key;
    }
    push->setEnabled(false);
    pushed = 0;
    QTest::keyClick(push, Qt::Key_Return);
    EXPECT_EQ(pushed, 0);
    // With no drop-down open, Esc still closes the window.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

TEST(MainWindow, EmbedsOneWizardAndNotTwice) {
    int created = 0;
    TMainFm::setWizardFactory([&](int kind, QWidget* parent) {
        ++created;
        return new QLabel(QString::number(kind), parent);
    });
    CompanyIndex = 4;
    TMainFm w;
    w.show();
    EXPECT_EQ(w.currentWizardKind(), 4);
    EXPECT_EQ(w.windowTitle(), "Tovanelv2.0——中国人寿保险公司");
    w.hide();
    w.show();
    w.EmbedWizard(4);
    EXPECT_EQ(created, 1);
    w.EmbedWizard(0);
    EXPECT_EQ(created, 2);
    EXPECT_EQ(w.currentWizardKind(), 0);
    TMainFm::setWizardFactory({});
    Messages::Recorder quiet;
}

TEST(ParentForm, EscAndCloseButtonCloseAndOnlyLeftButtonDrags) {
    TParentFm f("标题", 200, 120);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const QPoint start = f.pos();
    QTest::mousePress(f.titleBar(), Qt::RightButton, {}, QPoint(20, 8));
    QTest::mouseMove(f.titleBar(), QPoint(60, 40));
    EXPECT_EQ(f.pos(), start);
    QTest::mouseRelease(f.titleBar(), Qt::RightButton, {}, QPoint(60, 40));

    // Left button: the window follows the mouse.
    auto send = [&](QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPoint global = f.titleBar()->mapToGlobal(local);
        QMouseEvent e(type, local, global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(f.titleBar(), &e);
    };
    send(QEvent::MouseButtonPress, QPoint(20, 8), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(60, 40), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(60, 40), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(f.pos(), start + QPoint(40, 32));

    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    f.show();
    f.closeButton()->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.titleBar()->text(), "标题");
}

TEST(Pictures, EachFillsTheSizeAskedAtTheScreensOwnResolution) {
    // A picture smaller than its box sits smaller and higher than its neighbours; one drawn
    // for one scale is blurred on another.
    const QIcon icons[] = {toolbarIcon(ToolbarPicture::New),     toolbarIcon(ToolbarPicture::Open),
                           toolbarIcon(ToolbarPicture::Save),    toolbarIcon(ToolbarPicture::Setup),
                           toolbarIcon(ToolbarPicture::Tools),   toolbarIcon(ToolbarPicture::Info),
                           toolbarIcon(ToolbarPicture::Library), toolbarIcon(ToolbarPicture::Exit),
                           toolbarIcon(ToolbarPicture::Switch),
                           nodeIcon(NodePicture::Folder),        nodeIcon(NodePicture::Document)};
    int n = 0;
    for (const QIcon& icon : icons) {
        for (qreal scale : {1.0, 1.5, 2.0}) {
            const QPixmap pm = icon.pixmap(QSize(24, 24), scale);
            EXPECT_EQ(pm.size(), QSize(24, 24) * scale) << n << " at " << scale;
            EXPECT_EQ(pm.deviceIndependentSize(), QSizeF(24, 24)) << n << " at " << scale;
            // Drawn over most of the height, so that the pictures stand level with one another.
            const QImage image = pm.toImage();
            int top = image.height(), bottom = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) > 0) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
            EXPECT_GE(bottom - top + 1, image.height() * 2 / 3) << n << " at " << scale;
        }
        ++n;
    }
}
