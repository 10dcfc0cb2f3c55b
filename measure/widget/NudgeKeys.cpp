/*
 * Reads arrow key presses off a watched object and hands them to a handler as a NudgeArrow and
 * NudgeModifiers. The filter is made a child of the watched object and installs itself on it in
 * the constructor.
 */
#include "measure/widget/NudgeKeys.h"

#include <QEvent>
#include <QKeyEvent>

std::optional<NudgeArrow> ArrowOfKey(int key)
{
    switch (key) {
    case Qt::Key_Left: return NudgeArrow::Left;
    case Qt::Key_Right: return NudgeArrow::Right;
    case Qt::Key_Up: return NudgeArrow::Up;
    case Qt::Key_Down: return NudgeArrow::Down;
    default: return std::nullopt;
    }
}

NudgeModifiers NudgeModifiersOf(Qt::KeyboardModifiers modifiers)
{
    return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::AltModifier),
            modifiers.testFlag(Qt::ControlModifier)};
}

NudgeKeyFilter::NudgeKeyFilter(QObject* watched, Handler handler)
    : QObject(watched)
    , m_handler(std::move(handler))
{
    watched->installEventFilter(this);
}

bool NudgeKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (const std::optional<NudgeArrow> arrow = ArrowOfKey(key->key()))
            if (m_handler && m_handler(*arrow, NudgeModifiersOf(key->modifiers())))
                return true;
    }
    return QObject::eventFilter(watched, event);
}
