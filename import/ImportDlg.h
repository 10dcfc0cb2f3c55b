#pragma once
// The photo import wizard's window. For now the empty fixed-size dialog, created hidden at
// start-up; its pages are built into it later.
#include <QDialog>
#include <QRect>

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
    QToolBar* ImportToolBarZoom = nullptr;
    QCheckBox* CheckBox = nullptr;
    TNpsUrl* LabURL = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnBack = nullptr;
    QPushButton* BtnNext = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
