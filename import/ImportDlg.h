#pragma once
// The photo import wizard's window: a fixed-size dialog, created hidden at start-up and reused for
// every run. It builds its controls and closes itself; the pages, the buttons' work and the zoom
// tool bar's commands are attached from outside, so the window knows nothing of who drives it.
#include <QDialog>
#include <QRect>

#include "import/ImportSteps.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolBar;
class QWidget;
class TImgView32;
class TNpsUrl;

class TfrmImportDlg : public QDialog
{
    Q_OBJECT

public:
    // The window is centred over the anchor (the main window) whenever it opens.
    explicit TfrmImportDlg(QWidget* anchor);

    static constexpr QSize ClientSize{561, 323};
    static constexpr QRect ImageGeometry{280, 16, 233, 241};

    // The wizard's own photo view: a copy of the chosen photo, no scroll bars.
    TImgView32* Image = nullptr;

    // The controls of the pages (created with the window; the wizard's steps show and hide them).
    QLabel* ImgBorder = nullptr;
    QPlainTextEdit* MemBeginInfo = nullptr;
    QLabel* LabFileOpen = nullptr;
    QLineEdit* EdFileName = nullptr;
    QPushButton* BtnOpen = nullptr;
    QLabel* ImgSample = nullptr;
    QPlainTextEdit* MemInfo = nullptr;
    QWidget* PanelToolBar = nullptr;
    QToolBar* ImportToolBarZoom = nullptr;  // vertical, icons only; its commands come from outside
    QCheckBox* CheckBox = nullptr;
    TNpsUrl* LabURL = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnBack = nullptr;
    QPushButton* BtnNext = nullptr;

    // The control that stands for a page control of the step table.
    QWidget* pageControl(importsteps::Control control) const;
    // Shows the controls in `shown` and hides the other page controls.
    void showPageControls(importsteps::ControlSet shown);
    // Whether the first page (the file name) is up, so a dropped picture file may fill it.
    bool isChoosingFile() const;

public slots:
    // Closes (hides) the window; nothing else changes.
    void BtnCancelClick();
    void reject() override;  // Esc and the close box

protected:
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    void buildTabOrder();
};
