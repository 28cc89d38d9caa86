#include "props/ui/CPropFileLoc.h"

#include "props/ui/BoxEdit.h"
#include "res/Texts.h"
#include "ui_CPropFileLoc.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace quarvel::ui {

namespace {

// The folder of the listing path in the box (resolved through the drive map,
// its bytes in the board's OEM code page, as the index build opens it), as
// the chooser opens in it: the current directory when the path names no
// folder, one on a drive not mapped, or one that does not exist.
QString listingFolder(const std::string& listingPath, const DriveMap& drives, const CodePages& pages)
{
    PathResolver resolver(drives, pages.oemCharacters());
    const ResolvedPath resolved = listingPath.empty() ? ResolvedPath{} : resolver.resolve(listingPath);
    const QString path = QString::fromStdString(resolved.path);
    if (path.isEmpty())
        return QDir::currentPath();
    const QString folder = QDir::current().absoluteFilePath(QFileInfo(path).path());
    return QFileInfo(folder).isDir() ? folder : QDir::currentPath();
}

} // namespace

CPropFileLoc::CPropFileLoc(const CodePages& pages, const DriveMap& drives, UserPrompt& prompt, std::string caption,
                           QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CPropFileLoc>()), m_pages(pages), m_drives(drives), m_prompt(prompt),
      m_caption(std::move(caption))
{
    m_ui->setupUi(this);
    bindBox(*m_ui->nameEdit, BoxId::Name, m_pages);
    bindBox(*m_ui->listingPathEdit, BoxId::ListingPath, m_pages);
    bindBox(*m_ui->filesPathEdit, BoxId::FilesPath, m_pages);
    connect(m_ui->selectFileButton, &QPushButton::clicked, this, [this] {
        chooseListingFile();
        // Back from the chooser the keys go to the button, whether its letter
        // or a click pressed it, never to a box whose text the next key replaces.
        m_ui->selectFileButton->setFocus(Qt::OtherFocusReason);
    });
}

CPropFileLoc::~CPropFileLoc() = default;

const QStringList& CPropFileLoc::listingFilters()
{
    static const QStringList filters = {
        tr("RA-compatible lists (*.bbs)"),
        tr("PCBoard lists (*.dir)"),
        tr("Listing files (*.lst)"),
        tr("All files (*.*)"),
    };
    return filters;
}

void CPropFileLoc::setValues(const LocationValues& values)
{
    m_given = values;
    showBoxText(*m_ui->nameEdit, values.name, m_pages);
    showBoxText(*m_ui->listingPathEdit, values.listingPath, m_pages);
    showBoxText(*m_ui->filesPathEdit, values.filesPath, m_pages);
    m_ui->dateFormatCombo->setCurrentIndex(values.dateFormat);
}

std::optional<BoxRefusal> CPropFileLoc::takeValues(LocationValues& taken) const
{
    return takeLocationValues(boxText(*m_ui->listingPathEdit, m_given.listingPath, m_pages),
                              boxText(*m_ui->filesPathEdit, m_given.filesPath, m_pages),
                              boxText(*m_ui->nameEdit, m_given.name, m_pages), m_ui->dateFormatCombo->currentIndex(),
                              m_given, taken);
}

void CPropFileLoc::focusBox(BoxId box)
{
    QLineEdit* edit = box == BoxId::Name          ? m_ui->nameEdit
                      : box == BoxId::ListingPath ? m_ui->listingPathEdit
                                                  : m_ui->filesPathEdit;
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

void CPropFileLoc::chooseListingFile()
{
    // The chooser opens in the listing's folder; the working directory of
    // the process is not touched.
    const QString folder = listingFolder(boxText(*m_ui->listingPathEdit, m_pages), m_drives, m_pages);
    if (m_chooseFile) {
        const QString file = m_chooseFile(folder);
        if (!file.isEmpty())
            showChosenFile(file);
        return;
    }
    QFileDialog chooser(this, QString(), folder, listingFilters().join(QStringLiteral(";;")));
    chooser.setObjectName(QStringLiteral("listingFileChooser"));
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setOption(QFileDialog::ReadOnly, false);
    chooser.selectNameFilter(listingFilters().front());
    chooser.selectFile(QStringLiteral("Files.*"));
    m_chooser = &chooser;
    const bool chosen = chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty();
    m_chooser = nullptr;
    if (!chosen)
        return; // every box keeps what it held
    showChosenFile(chooser.selectedFiles().front());
}

void CPropFileLoc::showChosenFile(const QString& file)
{
    // The file is stored as the BBS names it: its DOS path. Outside every
    // mapped folder it has none, and a host path stored there would name
    // nothing to the BBS (while the index build would read it).
    const auto dosPath = PathResolver(m_drives).storedPathOf(file.toStdString());
    if (!dosPath) {
        m_prompt.show(Message{-1, texts::listingOutsideDriveMap(QDir::toNativeSeparators(file).toStdString()),
                              m_caption, MessageIcon::Exclamation, MessageButtons::Ok, MessageAnswer::Ok});
        return;
    }
    showBoxText(*m_ui->listingPathEdit, toAnsi(QString::fromStdString(*dosPath), m_pages), m_pages);
}

} // namespace quarvel::ui
