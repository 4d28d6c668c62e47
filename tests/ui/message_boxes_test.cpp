// The production message boxes: title, buttons, and a Help button that
// opens its topic and leaves the box open.

#include "ui/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Acts on the box once it is open.
void whenOpen(std::function<void(QMessageBox&)> act)
{
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(*box);
    });
}

TEST(MessageBoxes, QuestionWithHelp)
{
    std::vector<int> topics;
    TQtMessageBoxes boxes([&topics](int topic) { topics.push_back(topic); });
    bool stillOpenAfterHelp = false;
    whenOpen([&](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Velmo Reversi");
        EXPECT_EQ(box.text(), "Resize?\nBreak?");
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Help);
        box.button(QMessageBox::Help)->click();
        stillOpenAfterHelp = box.isVisible();
        box.button(QMessageBox::Yes)->click();
    });
    EXPECT_TRUE(boxes.Confirm("Resize?\r\nBreak?", 1000));
    EXPECT_TRUE(stillOpenAfterHelp);
    EXPECT_EQ(topics, std::vector<int>{1000});

    whenOpen([](QMessageBox& box) {
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::Yes));
        EXPECT_EQ(box.escapeButton(), box.button(QMessageBox::No));
        box.button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(boxes.Confirm("Start?", NoHelpTopic));
}

TEST(MessageBoxes, NoticeAndInformation)
{
    std::vector<int> topics;
    TQtMessageBoxes boxes([&topics](int topic) { topics.push_back(topic); });
    whenOpen([](QMessageBox& box) {
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box.windowTitle(), "Velmo Reversi");
        box.button(QMessageBox::Ok)->click();
    });
    boxes.ShowMessage("I have to pass.");

    whenOpen([](QMessageBox& box) {
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok | QMessageBox::Help);
        box.button(QMessageBox::Help)->click();
        box.button(QMessageBox::Ok)->click();
    });
    boxes.Inform("You have to pass.", 2200);
    EXPECT_EQ(topics, std::vector<int>{2200});
}

}  // namespace
