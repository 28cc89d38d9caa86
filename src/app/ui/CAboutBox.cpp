#include "app/ui/CAboutBox.h"

#include "app/ui/ResourcePaths.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace quarvel::ui {

CAboutBox::CAboutBox(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Quarvel/95"));
    auto* icon = new QLabel(this);
    icon->setObjectName("aboutIcon");
    icon->setPixmap(loadPixmap(kAboutIconPath));
    icon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    icon->setFixedSize(icon->pixmap().size() + QSize(4, 4));
    icon->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel(QStringLiteral("Quarvel/95 Version %1").arg(QStringLiteral(QUARVEL_VERSION)), this);
    title->setObjectName("aboutTitle");
    auto* credit = new QLabel(QStringLiteral("File area editor for Velkaran bulletin boards"), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setHorizontalSpacing(14);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(title, 0, 1);
    layout->addWidget(credit, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace quarvel::ui
