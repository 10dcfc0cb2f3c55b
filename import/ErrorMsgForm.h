#pragma once
// The program's error window: one small non-modal window, created hidden at start-up and reused
// for every user-level error. It shows the latest message only; OK, Esc and the close box hide it.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TfrmErrorMsg : public QDialog
{
    Q_OBJECT

public:
    // The window is centred over the anchor (the main window) whenever it opens.
    explicit TfrmErrorMsg(QWidget* anchor);

    static constexpr QSize ClientSize{263, 150};

    // Replaces the text, opens the window when hidden and brings it to the front.
    void showMessage(const QString& message);
    QString message() const;

    QLabel* ImgError = nullptr;
    QPlainTextEdit* MemError = nullptr;
    QPushButton* BtnHelp = nullptr;  // its click is attached by the main window
    QPushButton* BtnOK = nullptr;

public slots:
    void BtnOKClick();
    void reject() override;  // Esc and the close box

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
};
