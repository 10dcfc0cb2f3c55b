#pragma once
// A text label that opens its target through the shell when clicked: a link to a web page, a mail
// address, or a local file. Blue, underlined, hand cursor; purple while the left button is held.
#include <QColor>
#include <QLabel>

#include <functional>
#include <string>

#include "platform/gui/LinkTarget.h"

class TNpsUrl : public QLabel
{
    Q_OBJECT

public:
    // Receives the finished target (prefix + Url, 8-bit text); the default asks the shell.
    using Opener = std::function<void(const std::string& target)>;

    explicit TNpsUrl(QWidget* parent = nullptr);

    std::string Url;
    TProtocol Protocol = TProtocol::ptMAIL;
    QColor ActiveColor{128, 0, 128};

    void setOpener(Opener opener) { m_opener = std::move(opener); }

    // The target a click opens.
    std::string target() const { return LinkTarget(Protocol, Url); }

public slots:
    // Runs the click handlers, then opens the target; nothing when the label is disabled.
    void click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor textColor() const;
    void setTextColor(const QColor& color);

    Opener m_opener;
    QColor m_colorBeforePress;
    bool m_pressed = false;
};
