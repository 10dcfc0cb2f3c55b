// The link label: what a click opens, and its colour while the button is held.
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/NpsUrl.h"

namespace {

// The fixture collects, in one vector, every target the label opens and every clicked signal, so a
// test can check both what happened and in which order.
class LinkLabel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The opener is replaced so that a click appends the target string it built to m_opened
        // instead of opening anything.
        m_label.setOpener([this](const std::string& target) { m_opened.push_back(target); });
        // With a 120 by 24 size, QPoint(10, 10) falls inside the label and QPoint(500, 10) falls
        // outside it.
        m_label.resize(120, 24);
        // The fixed marker string shows where the clicked signal comes relative to the opener
        // call.
        QObject::connect(&m_label, &TNpsUrl::clicked, [this] { m_opened.push_back("<click handler>"); });
    }

    TNpsUrl m_label;
    std::vector<std::string> m_opened;
};

TEST_F(LinkLabel, StartsBlueUnderlinedWithAHandAndShowsItsUrl)
{
    EXPECT_EQ(m_label.palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(m_label.font().underline());
    EXPECT_EQ(m_label.font().pointSize(), 12);
    EXPECT_EQ(m_label.cursor().shape(), Qt::PointingHandCursor);
    // The label's text must equal whatever Url it starts with.
    EXPECT_EQ(m_label.text(), QString::fromStdString(m_label.Url));
    EXPECT_EQ(m_label.Protocol, TProtocol::ptMAIL);
}

TEST_F(LinkLabel, AClickRunsTheHandlerFirstThenOpensTheTarget)
{
    m_label.Protocol = TProtocol::ptFILE;
    m_label.Url = "/opt/rovo/help/index.htm";
    QTest::mouseClick(&m_label, Qt::LeftButton, {}, QPoint(10, 10));
    // The handler marker comes first, then the target: "file:" joined directly to the path, with
    // no slashes added.
    EXPECT_EQ(m_opened, (std::vector<std::string>{"<click handler>", "file:/opt/rovo/help/index.htm"}));
}

TEST_F(LinkLabel, ADisabledLabelOpensNothing)
{
    m_label.setEnabled(false);
    // Neither a call to click() nor a real mouse click may reach the opener while the label is
    // disabled.
    m_label.click();
    QTest::mouseClick(&m_label, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(LinkLabel, OtherButtonsAndReleasesOutsideOpenNothing)
{
    QTest::mouseClick(&m_label, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mousePress(&m_label, Qt::LeftButton, {}, QPoint(10, 10));
    // The press is inside and the release is at x = 500, beyond the 120-pixel width, so no click
    // counts.
    QTest::mouseRelease(&m_label, Qt::LeftButton, {}, QPoint(500, 10));
    EXPECT_TRUE(m_opened.empty());
    // A press that ends outside the label still returns the colour to blue.
    EXPECT_EQ(m_label.palette().color(QPalette::WindowText), QColor(Qt::blue));
}

TEST_F(LinkLabel, IsPurpleWhileTheLeftButtonIsHeld)
{
    QTest::mousePress(&m_label, Qt::LeftButton, {}, QPoint(10, 10));
    // The pressed colour is purple, 128, 0, 128, and it lasts only until the release.
    EXPECT_EQ(m_label.palette().color(QPalette::WindowText), QColor(128, 0, 128));
    QTest::mouseRelease(&m_label, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(m_label.palette().color(QPalette::WindowText), QColor(Qt::blue));
}

}  // namespace
