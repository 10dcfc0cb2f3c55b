// The two tool panels of the strip on the left: Import (help note, open and import commands,
// home page) and Measure (sample preview and the nine measure items with their state marks).
#include "app/MainForm.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/SvgImageList.h"
#include "app/toolpanel/ToolPanel.h"
#include "app/toolpanel/ToolPanelItem.h"
#include "app/toolpanel/ToolPanelSection.h"
#include "app/toolpanel/ToolPanelStyle.h"
#include "app/toolpanel/ToolPanelTab.h"
#include "platform/gui/GuardedCall.h"
#include "platform/gui/NpsUrl.h"

namespace {

// The preview label is fixed to this size and the placeholder is drawn at exactly this size.
// Because the label scales its contents, any picture set later at another size is stretched to
// fit.
constexpr QSize PreviewSize{137, 166};
// Each measure item starts with this mark index, and ResetMeasure sets every item back to 0, so
// the two values must stay equal.
constexpr int MarkUntouched = 0;

// Adds one rendering at the tab icon size and one at twice that size, so the icon can use the
// sharper picture on high-density screens.
QIcon TabIcon(const QString& file)
{
    QIcon icon;
    for (int scale : {1, 2})
        icon.addPixmap(RenderSvg(file, QSize(toolpanelstyle::TabIconSize, toolpanelstyle::TabIconSize) * scale));
    return icon;
}

// What the preview shows before a measure item is chosen: a light rectangle crossed by its
// two diagonals.
QPixmap PreviewPlaceholder(QSize size)
{
    QPixmap picture(size);
    picture.fill(QColor(0xf4, 0xf6, 0xf9));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xb4, 0xc0, 0xce), 1.0));
    // Insets the rectangle by half a pixel so the one-pixel pen falls on pixel centres: at 137 by
    // 166 the frame runs from 0.5 to 136.5 and from 0.5 to 165.5, and no part of the border is cut
    // off at the edge.
    const QRectF frame = QRectF(picture.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRect(frame);
    painter.drawLine(frame.topLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomLeft());
    return picture;
}

}  // namespace

// addPanel takes the panels that the two build calls create, so those calls must come first; the
// Import panel, added first, is the one open at start.
void TMainForm::buildToolPanels()
{
    AdvToolPanelTab1 = new ToolPanelTab(this);
    AdvToolPanelTab1->setObjectName(QStringLiteral("AdvToolPanelTab1"));
    buildImportPanel();
    buildMeasurePanel();
    AdvToolPanelTab1->addPanel(ToolPanelImport);
    AdvToolPanelTab1->addPanel(ToolPanelMeasure);
    AdvToolPanelTab1->openPanel(ToolPanelImport);
}

void TMainForm::buildImportPanel()
{
    ToolPanelImport = new ToolPanel(nullptr);
    ToolPanelImport->setObjectName(QStringLiteral("ToolPanelImport"));
    // These captions, like the section and item texts below, are defaults: Translate overwrites
    // them through TranslationRows, which addresses sections and items by the indices created
    // here.
    ToolPanelImport->setCaption(QStringLiteral(" Import foto      "));
    ToolPanelImport->setIcon(TabIcon(QStringLiteral(":/icons/tab-import.svg")));

    // Sections get numbers in the order they are added (Help 0, Import 1, Web 2), and addItem's
    // first argument is that number; translation keys such as ToolPanelImport.Section1.Item0
    // depend on this order.
    ToolPanelSection* help = ToolPanelImport->addSection(QStringLiteral("Help"), 154);
    MemInfo = new QPlainTextEdit;
    MemInfo->setObjectName(QStringLiteral("MemInfo"));
    MemInfo->setReadOnly(true);
    MemInfo->setFrameShape(QFrame::NoFrame);
    MemInfo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemInfo->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    MemInfo->document()->setDocumentMargin(0);  // text lines up with the section's entries
    MemInfo->setPlainText(
        QStringLiteral("The measurement is only as good as the photo: it must be a sharp frontal photo of the face "
                       "that meets a few requirements. The photo import wizard shows each of them with a sample."));
    help->addContent(MemInfo);

    LabURL = new TNpsUrl;
    LabURL->setObjectName(QStringLiteral("LabURL"));
    // Its Url is filled in later by the LabURL.URL translation row, as the program folder plus the
    // translated text.
    LabURL->Protocol = TProtocol::ptFILE;
    LabURL->setText(QStringLiteral("Help..."));
    help->addContent(LabURL, Qt::AlignLeft);

    ToolPanelImport->addSection(QStringLiteral("Import"), 72);
    ToolPanelImport->addItem(1, QStringLiteral("Open Foto"))->setAction(acFileOpen);
    ToolPanelImport->addItem(1, QStringLiteral("Import Foto..."))->setAction(acImportFoto);
    ToolPanelImport->addSection(QStringLiteral("Web"), 53);
    ToolPanelImport->addItem(2, QStringLiteral("Visit home page"))->setAction(AcGoToHomePage);

    connect(ToolPanelImport, &ToolPanel::itemClick, this, [this](QObject* sender, int section, int entry) {
        platform::RunGuarded(m_errorDisplay, [&] { ToolPanelImportItemClick(sender, section, entry); });
    });
}

void TMainForm::buildMeasurePanel()
{
    // Unlike the Import panel, this panel gets ImgListToolPanel, and each item below carries a
    // mark index.
    ToolPanelMeasure = new ToolPanel(&ImgListToolPanel);
    ToolPanelMeasure->setObjectName(QStringLiteral("ToolPanelMeasure"));
    ToolPanelMeasure->setCaption(QStringLiteral(" Measure        "));
    ToolPanelMeasure->setIcon(TabIcon(QStringLiteral(":/icons/tab-measure.svg")));
    ToolPanelMeasure->setLockable(true);

    // Sample preview is section 0 and Measure is section 1, which matches the
    // ToolPanelMeasure.Section1.ItemN translation keys.
    ToolPanelSection* preview = ToolPanelMeasure->addSection(QStringLiteral("Sample preview"), 209);
    ImgPreview = new QLabel;
    ImgPreview->setObjectName(QStringLiteral("ImgPreview"));
    ImgPreview->setFixedSize(PreviewSize);
    ImgPreview->setScaledContents(true);
    ImgPreview->setPixmap(PreviewPlaceholder(PreviewSize));
    preview->addContent(ImgPreview, Qt::AlignHCenter | Qt::AlignTop);

    ToolPanelMeasure->addSection(QStringLiteral("Measure"), 170);
    // The translation table has captions for items 0 to 8 only, so any further item would keep the
    // text Untitled.
    for (int entry = 0; entry < MeasureSet::ItemCount; ++entry)
        ToolPanelMeasure->addItem(1, QStringLiteral("Untitled"), MarkUntouched);

    connect(ToolPanelMeasure, &ToolPanel::itemClick, this, [this](QObject* sender, int section, int entry) {
        platform::RunGuarded(m_errorDisplay, [&] { ToolPanelMeasureItemClick(sender, section, entry); });
    });
}
