// The link label: what a click opens, and its colour while the button is held.
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/NpsUrl.h"

namespace {

class LinkLabel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        label.setOpener([this](const std::string& target) { opened.push_back(target); });
        label.resize(120, 24);
        QObject::connect(&label, &TNpsUrl::clicked, [this] { opened.push_back("<click handler>"); });
    }

    TNpsUrl label;
    std::vector<std::string> opened;
};

TEST_F(LinkLabel, StartsBlueUnderlinedWithAHandAndShowsItsUrl)
{
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(label.font().pointSize(), 12);
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label.text(), QString::fromStdString(label.Url));
    EXPECT_EQ(label.Protocol, TProtocol::ptMAIL);
}

TEST_F(LinkLabel, AClickRunsTheHandlerFirstThenOpensTheTarget)
{
    label.Protocol = TProtocol::ptFILE;
    label.Url = "/opt/rovo/help/index.htm";
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(opened, (std::vector<std::string>{"<click handler>", "file:/opt/rovo/help/index.htm"}));
}

TEST_F(LinkLabel, ADisabledLabelOpensNothing)
{
    label.setEnabled(false);
    label.click();
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(opened.empty());
}

TEST_F(LinkLabel, OtherButtonsAndReleasesOutsideOpenNothing)
{
    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(500, 10));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
}

TEST_F(LinkLabel, IsPurpleWhileTheLeftButtonIsHeld)
{
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(128, 0, 128));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
}

} // namespace
