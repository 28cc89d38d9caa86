#include "app/ui/CDailyTipDlg.h"

#include "res/Strings.h"
#include "widgets/ResourcePaths.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quarvel::ui {

namespace {

constexpr int kPanelWidth = 380;
constexpr int kPanelHeight = 190;
constexpr int kPanelPadding = 6;

// The white panel inside the black frame: the light bulb at its top left,
// "Did you know..." beside it, the tip below the heading.
class TipPanel : public QWidget {
public:
    explicit TipPanel(QWidget* parent) : QWidget(parent)
    {
        m_picture = loadPixmap(kTipPicturePath, devicePixelRatioF());
        setObjectName(QStringLiteral("tipPanel"));
        setFixedSize(kPanelWidth, kPanelHeight); // taller where a tip needs it
    }

    int pictureWidth() const { return pictureSize().width(); }
    int pictureHeight() const { return pictureSize().height(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const QRect inner = rect().adjusted(kPanelPadding, kPanelPadding, -kPanelPadding, -kPanelPadding);
        p.drawPixmap(inner.topLeft(), m_picture);
        QFont heading = font();
        heading.setBold(true);
        heading.setPointSizeF(heading.pointSizeF() * 1.35);
        p.setFont(heading);
        p.setPen(Qt::black);
        const QRect band(inner.left() + pictureWidth() + kPanelPadding, inner.top(),
                         inner.width() - pictureWidth() - kPanelPadding, pictureHeight());
        p.drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QString::fromUtf8(loadString(strings::kDidYouKnow)));
    }

private:
    QSize pictureSize() const { return m_picture.deviceIndependentSize().toSize(); }

    QPixmap m_picture;
};

// A tip as the file holds it: UTF-8 where it is that, else the ANSI code page
// of the names. The line end goes; the panel wraps the text itself.
QString screenText(const std::string& tip, const CodePages& pages)
{
    std::string_view bytes(tip);
    // A tip keeps its '\n', which would show as an empty last line.
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r'))
        bytes.remove_suffix(1);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // The error flag means something only after the decoding above. In code page 1252 an accented
    // e is the single byte E9; before a plain letter that is invalid UTF-8, so the whole tip is
    // converted again from the ANSI page.
    if (!utf8.hasError())
        return text;
    return QString::fromStdString(pages.ansiToUtf8(bytes));
}

// The height the text takes, wrapped to width as the tip box wraps it.
int wrappedHeight(const QString& text, const QFont& font, int width)
{
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(wrapping);
    document.setPlainText(text);
    document.setTextWidth(width);
    return static_cast<int>(std::ceil(document.size().height()));
}

} // namespace

// The application object must exist and have its names by now, since both the program's folder and
// the user's data folder depend on it.
std::vector<std::string> CDailyTipDlg::defaultTipsFiles()
{
    // The prefix is found from the program's own place, so that a prefix
    // moved elsewhere works as well.
    const QString program = QCoreApplication::applicationDirPath();
    // For a program in /opt/q/bin the second folder becomes /opt/q/share/quarvel; cleanPath()
    // resolves the ".." in the text alone.
    return tipsFileCandidates({QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString(),
                               QDir::cleanPath(program + QStringLiteral("/../share/quarvel")).toStdString(),
                               program.toStdString()});
}

CDailyTipDlg::CDailyTipDlg(SettingsStore& settings, UserPrompt& prompt, const CodePages& pages, QWidget* parent,
                           const std::vector<std::string>& tipsFiles)
    : QDialog(parent), m_pages(pages), m_tips(settings, prompt, openTipsFile(tipsFiles))
{
    setObjectName(QStringLiteral("dailyTip"));
    setWindowTitle(tr("Tip of the Day"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("tipFrame"));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    QPalette black = frame->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(black);
    auto* panel = new TipPanel(frame);
    m_panel = panel;
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    frameLayout->addWidget(panel);

    m_tipText = new QPlainTextEdit(panel);
    m_tipText->setObjectName(QStringLiteral("tipText"));
    m_tipText->setReadOnly(true);
    m_tipText->setFrameStyle(QFrame::NoFrame);
    m_tipText->setFocusPolicy(Qt::NoFocus);
    m_tipText->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_tipText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tipText->setContextMenuPolicy(Qt::NoContextMenu);
    QPalette white = m_tipText->palette();
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    m_tipText->setPalette(white);
    m_tipText->document()->setDocumentMargin(0);
    auto* panelLayout = new QVBoxLayout(panel);
    m_textMargins = QMargins(kPanelPadding * 2 + panel->pictureWidth(), kPanelPadding + panel->pictureHeight() + 2,
                             kPanelPadding, kPanelPadding);
    panelLayout->setContentsMargins(m_textMargins);
    panelLayout->addWidget(m_tipText);

    m_startupBox = new QCheckBox(tr("&Show Tips on StartUp"), this);
    m_startupBox->setObjectName(QStringLiteral("showTipsOnStartUp"));
    m_startupBox->setChecked(m_tips.showAtStartup());
    m_nextButton = new QPushButton(tr("&Next Tip"), this);
    m_nextButton->setObjectName(QStringLiteral("nextTip"));
    m_nextButton->setAutoDefault(false);
    m_closeButton = new QPushButton(tr("&Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeTip"));
    m_closeButton->setDefault(true);
    connect(m_nextButton, &QPushButton::clicked, this, &CDailyTipDlg::showNextTip);
    connect(m_closeButton, &QPushButton::clicked, this, &CDailyTipDlg::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_startupBox);
    buttons->addStretch(1);
    buttons->addWidget(m_nextButton);
    buttons->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 10);
    layout->setSpacing(10);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    showTip();
}

QString CDailyTipDlg::tipText() const
{
    // Gives the text on display, decoded and without its line end, where DailyTips::tipText()
    // gives the bytes of the file.
    return m_tipText->toPlainText();
}

// The check box keeps what the user made of it: another tip is no answer to
// whether tips should come at start-up.
void CDailyTipDlg::showNextTip()
{
    m_tips.showNextTip();
    showTip();
}

void CDailyTipDlg::showTip()
{
    const QString text = screenText(m_tips.tipText(), m_pages);
    fitPanelTo(text);
    m_tipText->setPlainText(text);
    m_nextButton->setEnabled(m_tips.canShowNextTip());
}

// The panel grows so that the tip fits whole in the desktop's font, which
// may be larger than the one the panel was drawn for; a tip longer than half
// the screen is scrolled.
void CDailyTipDlg::fitPanelTo(const QString& text)
{
    // Wrapped as narrow as beside a scroll bar, so that no bar stays for
    // the lines it would itself make.
    const int width = kPanelWidth - m_textMargins.left() - m_textMargins.right() -
                      m_tipText->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tipText);
    const int slack = m_tipText->fontMetrics().lineSpacing() / 2;
    const int needed =
        m_textMargins.top() + wrappedHeight(text, m_tipText->font(), width) + slack + m_textMargins.bottom();
    const QScreen* screen = this->screen();
    const int most = screen != nullptr ? std::max(kPanelHeight, screen->availableGeometry().height() / 2) : needed;
    m_panel->setFixedHeight(std::clamp(needed, kPanelHeight, most));
    m_panel->parentWidget()->layout()->activate(); // the frame first
    layout()->activate();                          // the window takes its new size at once
}

void CDailyTipDlg::accept()
{
    // Stored before the base class ends exec(), so the caller finds the setting up to date.
    m_tips.storeShowAtStartup(m_startupBox->isChecked());
    QDialog::accept();
}

} // namespace quarvel::ui
