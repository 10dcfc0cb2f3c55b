// The view's mouse signals: moves with and without a button, the wheel, the cursor.
#include "ViewFixture.h"

#include <QApplication>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace {

// Counts the wheel events that reach it (those its child left unhandled).
class WheelCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel)
            ++count;
        return false;
    }
};

}  // namespace

class ViewMouse : public ViewFixture
{
protected:
    // A wheel event as the window system delivers it, so an unhandled one goes on to the parent.
    void wheel(int angle)
    {
        const QPoint pos(100, 100);
        QWheelEvent event(QPointF(pos), QPointF(m_view->viewport()->mapToGlobal(pos)), QPoint(), QPoint(0, angle),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(m_view->viewport(), &event);  // sendEvent would unset it
    }
};

TEST_F(ViewMouse, OneWheelSignalPerNotchAndTheEventGoesOn)
{
    WheelCounter parentSaw;
    m_window->installEventFilter(&parentSaw);
    QSignalSpy towards(m_view, &TImgView32::mouseWheelDown);
    QSignalSpy away(m_view, &TImgView32::mouseWheelUp);
    // clang-format off
    const struct { int angle; int towards; int away; } steps[] = {
        {120, 0, 1}, {-240, 2, 1}, {60, 2, 1}, {60, 2, 2}, {-119, 2, 2}, {-1, 3, 2},
    };
    // clang-format on
    int sent = 0;
    for (const auto& s : steps) {
        wheel(s.angle);
        ++sent;
        EXPECT_EQ(towards.size(), s.towards) << s.angle;
        EXPECT_EQ(away.size(), s.away) << s.angle;
        EXPECT_EQ(parentSaw.count, sent) << "unhandled, the event reaches the parent";
    }
    EXPECT_EQ(m_view->scrollPosition(), QPoint(0, 0));
}

TEST_F(ViewMouse, MovesArriveWithoutAButton)
{
    EXPECT_TRUE(m_view->viewport()->hasMouseTracking());
    QSignalSpy moves(m_view, &TImgView32::mouseMove);
    move({10, 20});
    move({11, 22}, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(moves.size(), 2);
    EXPECT_EQ(moves[1][0].value<Qt::KeyboardModifiers>(), Qt::ControlModifier);
    EXPECT_EQ(QPoint(moves[1][1].toInt(), moves[1][2].toInt()), QPoint(11, 22));
    EXPECT_EQ(moves[1][3].value<ViewLayer*>(), nullptr);
}

TEST_F(ViewMouse, TheLeadsCursorWinsUntilReset)
{
    m_view->setCursorShape(viewgeo::CursorShape::SizeAll);
    move({10, 10});
    EXPECT_EQ(m_view->viewport()->cursor().shape(), Qt::SizeAllCursor);
    m_view->setCursorShape(viewgeo::CursorShape::Default);
    move({12, 10});
    EXPECT_EQ(m_view->viewport()->cursor().shape(), Qt::ArrowCursor);
}
