#pragma once
// The arrow keys of a photo view, read for placing the selected marker from the keyboard. The
// filter hands each arrow press with its modifiers to a handler; the press is taken when the
// handler answers true (a marker was there to place) and goes on to the view otherwise, which
// then scrolls as before.
#include "measure/MarkerNudge.h"

#include <QObject>

#include <functional>
#include <optional>

class QKeyEvent;

// The arrow of a key press, or nothing for any other key.
std::optional<NudgeArrow> ArrowOfKey(int key);
NudgeModifiers NudgeModifiersOf(Qt::KeyboardModifiers modifiers);

class NudgeKeyFilter : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<bool(NudgeArrow arrow, NudgeModifiers keys)>;
    NudgeKeyFilter(QObject* watched, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler m_handler;
};
