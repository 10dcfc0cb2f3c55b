/*
 * Implements the clickable link label. A left press recolours the text, and a release inside the
 * label restores the colour and clicks. A click emits clicked, then passes the finished target to
 * the opener.
 */
#include "platform/gui/NpsUrl.h"

#include <QMouseEvent>

#include "platform/gui/ShellOpen.h"

namespace {

constexpr const char* DefaultUrl = "info@veloralab.example";

}  // namespace

TNpsUrl::TNpsUrl(QWidget* parent)
    : QLabel(parent)
    , Url(DefaultUrl)
    , m_opener([](const std::string& target) { (void)platform::ShellOpen(target); })
{
    setCursor(Qt::PointingHandCursor);
    QFont linkFont = font();
    linkFont.setPointSize(12);
    linkFont.setUnderline(true);
    setFont(linkFont);
    setTextColor(QColor(Qt::blue));
    // The text is taken from the initial Url; assigning Url later changes the target but not the
    // shown text.
    setText(QString::fromUtf8(Url));
}

void TNpsUrl::click()
{
    if (!isEnabled())
        return;
    emit clicked();
    if (m_opener)
        m_opener(target());  // the shell's answer is not reported
}

void TNpsUrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled()) {
        // The current colour is saved, so that the release restores whatever colour was set rather
        // than a fixed blue.
        m_colorBeforePress = textColor();
        m_pressed = true;
        setTextColor(ActiveColor);
    }
    QLabel::mousePressEvent(event);
}

void TNpsUrl::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A release of another button, or one without a matching press, is ignored.
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (!isEnabled())
        return;
    setTextColor(m_colorBeforePress);
    // A release outside the label cancels the click.
    if (rect().contains(event->position().toPoint()))
        click();
}

QColor TNpsUrl::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void TNpsUrl::setTextColor(const QColor& color)
{
    // QLabel draws its text in the WindowText role, so changing that role changes the text colour.
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}
