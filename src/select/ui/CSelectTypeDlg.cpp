#include "select/ui/CSelectTypeDlg.h"

#include "ui_CSelectTypeDlg.h"

#include <algorithm>
#include <array>

namespace quarvel::ui {

namespace {

// The position of the button that is on in a row, 2 when none is.
int checkedPosition(const std::array<QAbstractButton*, 3>& row)
{
    for (int i = 0; i < 3; ++i) {
        if (row[static_cast<std::size_t>(i)]->isChecked())
            return i;
    }
    return 2;
}

} // namespace

CSelectTypeDlg::CSelectTypeDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<::Ui::CSelectTypeDlg>())
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("selectType174"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The nine buttons share one width, so that the rows line up.
    const std::array<QPushButton*, 9> criteria = {m_ui->button1094, m_ui->button1095, m_ui->button1096,
                                                  m_ui->button1097, m_ui->button1098, m_ui->button1099,
                                                  m_ui->button1100, m_ui->button1101, m_ui->button1102};
    int width = 0;
    for (const QPushButton* button : criteria)
        width = std::max(width, button->sizeHint().width());
    for (QPushButton* button : criteria)
        button->setMinimumWidth(width + 8);
    m_ui->button1096->setChecked(true);
    m_ui->button1099->setChecked(true);
    m_ui->button1102->setChecked(true);
    m_ui->radio1103->setChecked(true);
}

CSelectTypeDlg::~CSelectTypeDlg() = default;

void CSelectTypeDlg::accept()
{
    m_choice.location =
        static_cast<LocationCriterion>(checkedPosition({m_ui->button1094, m_ui->button1095, m_ui->button1096}));
    m_choice.areaType =
        static_cast<AreaTypeCriterion>(checkedPosition({m_ui->button1097, m_ui->button1098, m_ui->button1099}));
    m_choice.listingStatus =
        static_cast<ListingCriterion>(checkedPosition({m_ui->button1100, m_ui->button1101, m_ui->button1102}));
    m_choice.combine = m_ui->radio1104->isChecked() ? Combine::And : Combine::Or;
    QDialog::accept();
}

} // namespace quarvel::ui
