#pragma once
// Where the program reports a failure that no handler dealt with: the application's default
// error display. The real one is a message box; tests pass a recorder.
#include <QString>

class QWidget;

namespace platform {

class ErrorDisplay
{
public:
    virtual ~ErrorDisplay() = default;
    virtual void showError(const QString& text) = 0;
};

// The default error display: a modal message box with the failure's text, the application's
// title as caption and the error icon, over the given window (or the active one).
class MessageBoxErrorDisplay : public ErrorDisplay
{
public:
    explicit MessageBoxErrorDisplay(QWidget* parent = nullptr)
        : m_parent(parent)
    {}
    void setParent(QWidget* parent) { m_parent = parent; }
    void showError(const QString& text) override;

private:
    QWidget* m_parent;
};

}  // namespace platform
