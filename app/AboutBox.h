#pragma once
// The about box: a fixed dialog with the program's name and version, the maker's site and the
// copyright, closed by its close box. Maroon in its background picture is see-through (the
// window's mask leaves those pixels out). The caption of LabVerValue is the program's version
// text, read wherever the version is needed.
#include <QDialog>

class QLabel;
class TNpsUrl;

class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* owner);

    static constexpr QSize ClientSize{263, 268};
    static constexpr QRgb TransparentColor = 0xff800000;  // maroon

    QLabel* ImgBackground = nullptr;
    QLabel* ImgIco = nullptr;
    QLabel* LabProgramName = nullptr;
    QLabel* LabVer = nullptr;
    QLabel* LabVerValue = nullptr;
    QLabel* LabCopyright = nullptr;
    // The maker's site by name; its click handler is attached by the main window, and the
    // label itself opens nothing.
    TNpsUrl* LabHomePage = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
