#include "editor/ui/MenuBuilder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStringList>

namespace quarvel::ui {

namespace {

// The key after the tab as the desktop names it in the user's language
// ("Strg+S", "Entf"), as Qt shows the keys it knows.
QString withNativeKeys(const QString& text)
{
    const auto tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0)
        return text;
    const QKeySequence key(text.mid(tab + 1), QKeySequence::PortableText);
    return key.isEmpty() ? text : text.left(tab + 1) + key.toString(QKeySequence::NativeText);
}

// The first word goes to lower case as a whole, later ones only get a capital first letter and
// keep the rest: "Go to &DOS" becomes "goToDOSMenu".
QString menuName(const std::string& text)
{
    const QStringList words = QString::fromStdString(text).remove('&').split(' ', Qt::SkipEmptyParts);
    QString name;
    for (const QString& word : words)
        name += name.isEmpty() ? word.toLower() : word.left(1).toUpper() + word.mid(1);
    return name + QStringLiteral("Menu");
}

// In an open menu that shares its letter with a button, Alt+letter is the
// button's turn. The Alt key alone leaves the menu open (it would close it
// otherwise, and the letter would open the menu again).
class LetterToButton : public QObject {
public:
    LetterToButton(QKeySequence letter, QAbstractButton& button, QObject* parent)
        : QObject(parent), m_letter(letter), m_button(&button)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt)
            return true;
        // The comparison includes the modifiers: with Alt+S as the letter, a plain S does not
        // match and goes on to the menu, which may have an item of its own for it.
        if (QKeySequence(key->keyCombination()) != m_letter)
            return false;
        // The filter belongs to the menu and may outlive the button; the QPointer is null then and
        // the key is just swallowed.
        if (m_button && m_button->isEnabled()) {
            // The menu and its open submenus close before the press runs.
            for (int open = 0; open < 8 && QApplication::activePopupWidget() != nullptr; ++open)
                QApplication::activePopupWidget()->close();
            m_button->animateClick();
        }
        return true; // a disabled button: the menu stays as it is
    }

private:
    QKeySequence m_letter;
    QPointer<QAbstractButton> m_button;
};

QString fromView(std::string_view label)
{
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

void addItems(QMenu& menu, const std::vector<MenuItem>& items, Place place, const ActionForCommand& actionFor)
{
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            menu.addSeparator();
            break;
        case MenuItem::Kind::Popup: {
            QMenu* sub = menu.addMenu(QCoreApplication::translate("Menus", item.text.c_str()));
            sub->setObjectName(menuName(item.text));
            addItems(*sub, item.items, place, actionFor);
            break;
        }
        case MenuItem::Kind::Command: {
            const CommandRow* row = findCommandRow(item.command);
            Q_ASSERT(row); // the ids in the menus are the command table's
            if (QAction* action = row ? actionFor(*row) : nullptr) {
                action->setText(withNativeKeys(QString::fromStdString(itemText(*row, place))));
                menu.addAction(action);
            }
            break;
        }
        }
    }
}

} // namespace

void fillMenuBar(QMenuBar& bar, const MenuDefinition& definition, const ActionForCommand& actionFor)
{
    for (const MenuItem& popup : definition.items) {
        QMenu* menu = bar.addMenu(QCoreApplication::translate("Menus", popup.text.c_str()));
        menu->setObjectName(menuName(popup.text));
        addItems(*menu, popup.items, Place::MenuBar, actionFor);
    }
}

void fillPopupMenu(QMenu& menu, const MenuDefinition& definition, Place place, const ActionForCommand& actionFor)
{
    if (definition.items.empty())
        return;
    addItems(menu, definition.items.front().items, place, actionFor);
}

QString commandObjectName(EditorCommand command, const char* what)
{
    return fromView(commandRow(command).name) + QLatin1String(what);
}

// The signals report only later changes, so the present state is copied first. Each connection has
// the button at one end and the action at the other, so it ends when either is destroyed and the
// captured references are not used after that.
void followAction(QAbstractButton& button, QAction& action)
{
    button.setEnabled(action.isEnabled());
    if (!action.isVisible())
        button.hide();
    QObject::connect(&button, &QAbstractButton::clicked, &action, [&action] { action.trigger(); });
    QObject::connect(&action, &QAction::enabledChanged, &button, &QAbstractButton::setEnabled);
    QObject::connect(&action, &QAction::visibleChanged, &button,
                     [&button, &action] { button.setVisible(action.isVisible()); });
}

void shareLettersWithButtons(QMenuBar& bar, const std::vector<QAbstractButton*>& buttons)
{
    for (QAction* title : bar.actions()) {
        QMenu* menu = title->menu();
        const QKeySequence letter = QKeySequence::mnemonic(title->text());
        if (menu == nullptr || letter.isEmpty())
            continue;
        for (QAbstractButton* button : buttons) {
            if (button->shortcut() != letter)
                continue;
            // With both registered, Qt would find Alt+letter ambiguous and open nothing.
            // QAbstractButton::setText sets the shortcut from the text again, so the buttons need
            // their final texts before this. The cleared shortcut also means that a button goes to
            // the first menu that matches.
            button->setShortcut(QKeySequence()); // the letter opens the menu first
            auto* filter = new LetterToButton(letter, *button, menu);
            menu->installEventFilter(filter);
            // Keys go to the innermost open popup, so each submenu, at whatever depth, needs the
            // filter as well.
            for (QMenu* sub : menu->findChildren<QMenu*>())
                sub->installEventFilter(filter);
        }
    }
}

} // namespace quarvel::ui
