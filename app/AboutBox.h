#pragma once
// The about box: a fixed dialog with the program's name and version, closed by its close box.
// The caption of LabVerValue is the program's version text, read wherever the version is needed.
#include <QDialog>

class QLabel;

class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* owner);

    static constexpr QSize ClientSize{263, 268};

    QLabel* ImgIco = nullptr;
    QLabel* LabProgramName = nullptr;
    QLabel* LabVer = nullptr;
    QLabel* LabVerValue = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
