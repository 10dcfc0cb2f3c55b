#pragma once
// The photo import wizard's window. For now the empty fixed-size dialog, created hidden at
// start-up; its pages are built into it later.
#include <QDialog>
#include <QRect>

class TImgView32;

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

protected:
    void showEvent(QShowEvent* event) override;
};
