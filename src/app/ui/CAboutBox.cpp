/*
 * Builds the About box once, in its constructor: icon and headings on top, measured system facts
 * in a group below, an OK button last. The facts are turned into text during construction and do
 * not change while the box is open. Child widgets belong to their Qt parents, so nothing is
 * deleted by hand.
 */
#include "app/ui/CAboutBox.h"

#include "app/AboutTexts.h"
#include "res/Texts.h"
#include "widgets/ResourcePaths.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace quarvel::ui {

namespace {

QLabel* addLabel(QWidget* parent, const QString& text, const char* objectName)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    return label;
}

} // namespace

// Measures the system at this moment; the other constructor takes facts the caller supplies.
CAboutBox::CAboutBox(QWidget* parent) : CAboutBox(systemFacts(), parent) {}

CAboutBox::CAboutBox(const SystemFacts& facts, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutBox"));
    setWindowTitle(QString::fromStdString(texts::aboutTitle()));
    auto* icon = new QLabel(this);
    icon->setObjectName("aboutIcon");
    icon->setPixmap(loadPixmap(kAboutIconPath, devicePixelRatioF()));
    icon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The size is in logical pixels: a 64x64 pixmap with a pixel ratio of 2 counts as 32x32 and
    // gives a 38x38 label, leaving room for the frame and a small margin.
    icon->setFixedSize(icon->pixmap().deviceIndependentSize().toSize() + QSize(6, 6));
    icon->setAlignment(Qt::AlignCenter);
    QLabel* title = addLabel(this, QString::fromStdString(texts::aboutHeading()), "aboutTitle");
    // font() gives a copy, so the bold font has to be set back on the label.
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    QLabel* credit1 =
        addLabel(this, tr("File areas and the filebase index of Velkaran bulletin boards"), "aboutCredit1");
    // The two-argument arg() fills both places in one pass, so a '%' in the build text is not
    // taken for a placeholder. qVersion() is the Qt library running, not the one compiled against.
    QLabel* credit2 = addLabel(this,
                               tr("\u00A9 The Quarvel developers \u00B7 build %1 on Qt %2")
                                   .arg(QStringLiteral(QUARVEL_VERSION), QString::fromLatin1(qVersion())),
                               "aboutCredit2");

    auto* factsBox = new QGroupBox(this);
    auto* factsLayout = new QGridLayout(factsBox);
    factsLayout->setHorizontalSpacing(12);
    factsLayout->addWidget(addLabel(factsBox, tr("Available physical memory:"), "memoryLabel"), 0, 0);
    factsLayout->addWidget(addLabel(factsBox, QString::fromStdString(aboutMemoryText(facts)), "memoryText"), 0, 1);
    factsLayout->addWidget(addLabel(factsBox, tr("Free diskspace available:"), "diskLabel"), 1, 0);
    factsLayout->addWidget(addLabel(factsBox, QString::fromStdString(aboutDiskText(facts)), "diskText"), 1, 1);
    factsLayout->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setHorizontalSpacing(14);
    layout->setVerticalSpacing(4);
    // The icon spans the three text rows; rows 3 and 5 hold no widget and serve as gaps.
    layout->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(title, 0, 1);
    layout->addWidget(credit1, 1, 1);
    layout->addWidget(credit2, 2, 1);
    layout->setRowMinimumHeight(3, 8);
    layout->addWidget(factsBox, 4, 0, 1, 2);
    layout->setRowMinimumHeight(5, 6);
    layout->addWidget(buttons, 6, 0, 1, 2);
    // Keeps the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}

} // namespace quarvel::ui
