#pragma once
// The photo import wizard's window. For now the empty fixed-size dialog, created hidden at
// start-up; its pages are built into it later.
#include <QDialog>

class TfrmImportDlg : public QDialog
{
    Q_OBJECT

public:
    // The window is centred over the anchor (the main window) whenever it opens.
    explicit TfrmImportDlg(QWidget* anchor);

    static constexpr QSize ClientSize{561, 323};

protected:
    void showEvent(QShowEvent* event) override;
};
